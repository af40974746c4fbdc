/*
 * Provides the layout steps the results windows share: header and cell columns placed 510 twips
 * apart, the small figure, and growing a window by one row. AñadirFila moves the buttons and the
 * window's height down together by one row step. It works on the caller's own top and height
 * variables, so each window keeps those between rows and must reset them when it starts over.
 */
#include "results/Diseno.h"

#include "game/Diseno.h"

namespace resultados {

namespace {

// From one row of the board or the list to the next.
constexpr int kPasoFila = 510;

void Celda(plataforma::Label& l, int left, int top, int width) {
    // Row k of a column sits at Top 2040 + 510 × (k − 1), so row 1 is at 2040 and row 10 at 6630.
    juego::Rótulo(l, left, top, width, 375, {}, {QStringLiteral("Arial"), 12, true},
                  plataforma::colores::Negro, juego::kAmarilloAviso, plataforma::Alignment::Center);
    l.Bordered = true;
    l.Visible = false;
}

}  // namespace

void AltoExterior(plataforma::Form& f, int alto) {
    // A whole height of 3285 leaves a client area of 2880.
    f.ClientHeight = alto - kMarcoVentana;
}

void Celdas(Columna& celdas, int left, int width) {
    // Cells are indexed from 1 up to the array's Count, ten, as the rows are numbered on screen.
    for (int k = 1; k <= Columna::Count; ++k)
        Celda(celdas[k], left, 2040 + kPasoFila * (k - 1), width);
}

void EsconderFilas(std::initializer_list<Columna*> columnas) {
    for (Columna* c : columnas)
        for (int k = 1; k <= Columna::Count; ++k) (*c)[k].Visible = false;
}

void Cabecera(plataforma::Label& l, int left, int width, const QString& caption) {
    juego::Rótulo(l, left, 1650, width, 285, caption, {QStringLiteral("Arial"), 9.75, true},
                  plataforma::colores::Blanco, juego::kAzulOscuro, plataforma::Alignment::Center);
}

void Figura(plataforma::PictureBox& p, int left, int top) {
    p.Move(left, top, 555, 900);
    p.SetPicture(plataforma::ArtPicture(QStringLiteral("tilukPequeno.png")));
    p.Visible = true;
}

void ColocarBotones(int arriba, std::initializer_list<BotónConMarco> botones) {
    for (const auto& [botón, marco] : botones) {
        // The button sits 60 twips inside its frame, as BotónAceptar and BotónVerde place them at
        // creation (frame 2070, button 2130).
        botón->Top = arriba + 60;
        marco->Top = arriba;
    }
}

void AñadirFila(plataforma::Form& f, std::int16_t& topBotones, std::int16_t& altoVentana,
                std::initializer_list<BotónConMarco> botones,
                std::initializer_list<plataforma::Label*> celdas) {
    // Both values grow by 510 per row: ten rows take the button top from 2070 to 7170 and the
    // height from 3285 to 8385.
    topBotones = static_cast<std::int16_t>(topBotones + kPasoFila);
    altoVentana = static_cast<std::int16_t>(altoVentana + kPasoFila);
    ColocarBotones(topBotones, botones);
    AltoExterior(f, altoVentana);
    // Only the cells passed in show, so the caller picks the row by the cells it hands over.
    for (plataforma::Label* l : celdas) l->Visible = true;
}

}  // namespace resultados
