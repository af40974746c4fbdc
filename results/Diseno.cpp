#include "results/Diseno.h"

#include "game/Diseno.h"

namespace resultados {

void AltoExterior(plataforma::Form& f, int alto) {
    f.ClientHeight = alto - kMarcoVentana;
}

void BotónVerde(plataforma::CommandButton& b, plataforma::Shape& marco, const QString& caption,
                int left, int top, int width) {
    marco.Move(left - 90, top - 60, width + 180, 525);
    marco.Outline = plataforma::Shape::Form::RoundedRectangle;
    marco.Filled = true;
    marco.FillColor = juego::kVerdeBotón;
    marco.BorderColor = juego::kVerdeBotón;
    marco.Visible = true;
    b.Move(left, top, width, 405);
    b.Caption = caption;
    b.Font = {QStringLiteral("Arial"), 9, true};
    b.BackColor = juego::kVerdeBotón;
    b.Visible = true;
    b.Enabled = true;
}

void Celda(plataforma::Label& l, int left, int top, int width) {
    juego::Rótulo(l, left, top, width, 375, {}, {QStringLiteral("Arial"), 12, true},
                  plataforma::colores::Negro, juego::kAmarilloAviso, plataforma::Alignment::Center);
    l.Bordered = true;
    l.Visible = false;
}

void Cabecera(plataforma::Label& l, int left, int width, const QString& caption) {
    juego::Rótulo(l, left, 1650, width, 285, caption, {QStringLiteral("Arial"), 9.75, true},
                  plataforma::colores::Blanco, juego::kAzulOscuro, plataforma::Alignment::Center);
}

}  // namespace resultados
