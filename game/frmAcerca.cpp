/*
 * Builds the about screen and runs its letter game. Design lays out eight help tiles, six
 * information labels, five letter tiles on green rounded backgrounds, the accept button and a
 * clickable advert. Index i (0 to 4) ties together each tile label, its counter and its background
 * shape through FichaLetra, ContadorDe and FondoLetra. Form_Load sets every counter to 1. Each
 * tile click moves that tile's counter on by one and shows its letter from the matching word in
 * kPalabrasAcerca.
 */
#include "game/frmAcerca.h"

#include "game/Diseno.h"
#include "game/Juego.h"
#include "game/Sonidos.h"
#include "game/Textos.h"
#include "game/TextosAyuda.h"

namespace juego {

namespace c = plataforma::colores;

namespace {

// Bold 8.25 point font shared by most information labels and the advert heading.
const plataforma::Font kNegrita{QStringLiteral("MS Sans Serif"), 8.25, true};

// One information label: transparent, dark blue, centred, over the calm panels of the art.
void Información(plataforma::Label& l, int top, int height, int texto,
                 const plataforma::Font& font) {
    // Every information label uses the same column (left 900, width 2775), so they stack centred
    // down the screen and differ only in top, height, text and font.
    Rótulo(l, 900, top, 2775, height, QString::fromUtf16(kTextosAcerca[texto]), font, kAzulOscuro,
           kNaranjaClaro, plataforma::Alignment::Center);
    // This is set after Rótulo, so the art behind shows through instead of the kNaranjaClaro
    // background passed to it.
    l.Transparent = true;
}

}  // namespace

frmAcerca::frmAcerca(Juego& juego) : Form(juego.servicios, QStringLiteral("frmAcerca")), p_(juego) {
    // Each tile's handler in the header calls PasarFicha with that tile's position, from 0 for
    // Label9 to 4 for Label13.
    Label9.Click = [this] { Label9_Click(); };
    Label10.Click = [this] { Label10_Click(); };
    Label11.Click = [this] { Label11_Click(); };
    Label12.Click = [this] { Label12_Click(); };
    Label13.Click = [this] { Label13_Click(); };
    picPubli1.Click = [this] { picPubli1_Click(); };
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
}

plataforma::Label& frmAcerca::FichaLetra(int i) {
    // i must be 0 to 4, because nothing checks the range.
    plataforma::Label* const fichas[] = {&Label9, &Label10, &Label11, &Label12, &Label13};
    return *fichas[i];
}

std::int16_t& frmAcerca::ContadorDe(int i) {
    // Same order as FichaLetra, so a tile and its counter share an index.
    std::int16_t* const contadores[] = {&Contador9, &Contador10, &Contador11, &Contador12,
                                        &Contador13};
    return *contadores[i];
}

plataforma::Shape& frmAcerca::FondoLetra(int i) {
    plataforma::Shape* const fondos[] = {&Shape1, &Shape2, &Shape3, &Shape4, &Shape5};
    return *fondos[i];
}

void frmAcerca::Design() {
    Caption = QStringLiteral("Acerca del Juego de Tiluk");
    ClientWidth = 4575;
    ClientHeight = 8100;
    BackColor = kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("acerca.png"));
    // The two help-tile columns each have four rows. For example, i = 6 takes the right column
    // (3780) and row (6 - 1) % 4 = 1, which is height 1350.
    constexpr int kAlturas[] = {180, 1350, 3540, 4710};
    for (int i = 1; i <= 8; ++i)
        FichaAyuda(picAcerca[i], i <= 4 ? 180 : 3780, kAlturas[(i - 1) % 4]);
    Line1.X1 = 1200;
    Line1.Y1 = 1470;
    Line1.X2 = 3390;
    Line1.Y2 = 1470;
    Line1.BorderColor = c::Azul;
    Line1.BorderWidth = 3;
    Line1.Visible = true;

    Información(Label1, 330, 555, 0, {QStringLiteral("Arial"), 15.75, true});
    Información(Label2, 960, 285, 1, {QStringLiteral("MS Sans Serif"), 9.75, true});
    Información(Label3, 1620, 435, 2, kNegrita);
    Información(Label4, 2100, 420, 3, kNegrita);
    Información(Label5, 3480, 1155, 4, {QStringLiteral("MS Sans Serif"), 9.75, true});
    Información(Label6, 4770, 855, 5, kNegrita);

    // Word 0 is the word for counter value 1, so the tiles start in step with the counters that
    // Form_Load sets.
    const QString letras = QString::fromUtf16(kPalabrasAcerca[0]);
    for (int i = 0; i < 5; ++i) {
        plataforma::Shape& fondo = FondoLetra(i);
        // Tiles are 720 apart. For example, tile 2 starts at 540 + 1440 = 1980, and its letter
        // label sits 90 further right at 2070.
        fondo.Move(540 + 720 * i, 2580, 585, 705);
        fondo.Outline = plataforma::Shape::Form::RoundedRectangle;
        fondo.Filled = true;
        fondo.FillColor = kVerde;
        fondo.BorderColor = kVerdeMarco;
        fondo.Visible = true;
        Rótulo(FichaLetra(i), 630 + 720 * i, 2640, i == 0 ? 465 : 435, 555, letras.mid(i, 1),
               {QStringLiteral("Courier New"), 27.75, true}, c::Rojo, kVerde,
               plataforma::Alignment::Center);
    }

    BotónAceptar(cmdAceptar, shpAceptar, 1590, 5910);

    Rótulo(Label14, 900, 6600, 2775, 315, QString::fromUtf16(kRótuloPublicidad), kNegrita,
           c::Blanco, kAzulOscuro, plataforma::Alignment::Center);
    picPubli1.Move(900, 6990, 2775, 900);
    picPubli1.SetPicture(plataforma::ArtPicture(QStringLiteral("acercaPubli.png")));
    picPubli1.BackColor = kNaranjaClaro;
    picPubli1.ToolTipText = QString::fromUtf16(kEnlaceA) + DireccionWeb;
    picPubli1.MousePointer = plataforma::Control::Pointer::Hand;
    picPubli1.Visible = true;
}

void frmAcerca::Form_Load() {
    for (int i = 0; i < 5; ++i) ContadorDe(i) = 1;
}

void frmAcerca::PasarFicha(int i) {
    std::int16_t& contador = ContadorDe(i);
    // Cycles through 1 to 6. For example, 3 becomes 3 % 6 + 1 = 4, and 6 becomes 0 + 1 = 1, which
    // wraps back to the first word.
    contador = static_cast<std::int16_t>(contador % 6 + 1);
    // The counter is 1-based, so contador - 1 picks word 0 to 5. Each tile takes the letter at its
    // own position i in that word.
    FichaLetra(i).Caption = QString::fromUtf16(kPalabrasAcerca[contador - 1]).mid(i, 1);
    SonarTecla();
}

void frmAcerca::SonarTecla() {
    Reproducir(p_.Tiluk.sonTeclado, QStringLiteral("Teclado.wav"));
}

// The page opens in the desktop's browser, beside the game; the screen stays open.
void frmAcerca::picPubli1_Click() {
    servicios.web.navigate(DireccionWeb);
}

}  // namespace juego
