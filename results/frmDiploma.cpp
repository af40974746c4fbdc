/*
 * Shows the diploma of a won game. Design lays out every control once. Form_Load fills the boxes
 * from the program's Tiluk state and from the date frmFecha kept, and closes both curtains again.
 * The curtain size lives in AnchoCortina and PosCortina and reaches the two pictures only through
 * PonerCortinas. KeyPreview lets the form see the arrow keys first, and each press narrows or
 * widens both curtains around the middle. Prints are counted per showing, and every way of closing
 * rewinds the tune.
 */
#include "results/frmDiploma.h"

#include "game/Diseno.h"
#include "game/Sonidos.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Modos.h"
#include "results/Diseno.h"
#include "results/Imprimir.h"
#include "results/Programa.h"

namespace resultados {

namespace {

constexpr std::int16_t kCerrada = 5400;  // the width of each curtain when closed
// The left curtain spans 420 to 5820 when closed (420 + 5400), so the right one starts 10 past its
// edge.
constexpr std::int16_t kPosCerrada = 5830;
// The amount each arrow press takes from both widths and adds to the right curtain's Left.
constexpr std::int16_t kPaso = 60;
constexpr std::int16_t kTeclaIzquierda = 37;
constexpr std::int16_t kTeclaDerecha = 39;

// A read-only, centred, white-on-navy box with a fixed height of 525, emptied and made visible;
// callers give position, width and type size.
void Casilla(TextBox& t, int left, int top, int width, double puntos) {
    t.Move(left, top, width, 525);
    t.Font = {QStringLiteral("Times New Roman"), puntos, true};
    t.ForeColor = plataforma::colores::Blanco;
    t.BackColor = plataforma::colores::Marino;
    t.Alignment = plataforma::Alignment::Center;
    t.Locked = true;
    t.Text = QString();
    t.Visible = true;
}

}  // namespace

frmDiploma::frmDiploma(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmDiploma")), p_(programa) {
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
    cmdImprimir.Click = [this] { cmdImprimir_Click(); };
}

void frmDiploma::Design() {
    Caption = QStringLiteral("PREMIO");
    ClientWidth = 11910;
    ClientHeight = 8520;
    BackColor = plataforma::colores::Blanco;
    Picture = plataforma::ArtPicture(QStringLiteral("diplomaFondo.png"));
    KeyPreview = true;
    BotónAceptar(cmdAceptar, shpAceptar, 3690, 7440);
    BotónVerde(cmdImprimir, shpImprimir, QStringLiteral("IMPRIMIR"), 6510, 7440, 1425);
    // The hint box starts as a Casilla, then gets its own font and back colour; the first arrow
    // press hides it.
    Casilla(Text6, 2010, 3330, 7605, 13.5);
    Text6.Font.Set(&plataforma::Font::Name, QStringLiteral("MS Sans Serif"));
    Text6.BackColor = 0x0000FF;
    Text6.Text = QStringLiteral("Pulsa las teclas del cursor para correr las cortinas.");
    // Both curtains start with the same rectangle; the right one is then moved to its closed Left.
    for (PictureBox* cortina : {&Picture2, &Picture3}) {
        cortina->Move(420, 360, kCerrada, 6570);
        cortina->SetPicture(plataforma::ArtPicture(QStringLiteral("cortina.png")));
        cortina->Visible = true;
    }
    Picture3.Left = kPosCerrada;
    Figura(Picture4, 1440, 3030);
    Figura(Picture5, 1440, 4170);
    Figura(Picture6, 9750, 3030);
    Figura(Picture7, 9750, 4170);
    Casilla(Text1, 6540, 1920, 2445, 14.25);
    Casilla(Text2, 4650, 3570, 3195, 14.25);
    Casilla(Text3, 5310, 4320, 1155, 18);
    Casilla(Text4, 3270, 5130, 585, 18);
    Casilla(Text5, 6390, 5190, 1935, 14.25);
    // Both diplomas share one rectangle and are never shown together: Form_Load picks one by
    // `plural`.
    picDiploma1.Move(510, 360, 10575, 6575);
    picDiploma1.SetPicture(plataforma::ArtPicture(QStringLiteral("diploma1.png")));
    picDiploma1.Visible = true;
    picDiploma2.Move(510, 360, 10575, 6575);
    picDiploma2.SetPicture(plataforma::ArtPicture(QStringLiteral("diploma2.png")));
    picDiploma2.Visible = false;
}

void frmDiploma::Form_Load() {
    auto& t = p_.Tiluk;
    if (t.Sonido != 1) juego::Reproducir(sonDiploma, QStringLiteral("Diploma.wav"));
    picDiploma1.Visible = !t.plural;
    picDiploma2.Visible = t.plural;
    // The fields keep their values between showings, so every load closes the curtains again and
    // gives three fresh prints.
    AnchoCortina = kCerrada;
    PosCortina = kPosCerrada;
    PonerCortinas();
    Impresiones = 0;
    Text1.Text = registros::SinBlancos(t.Nombre);
    Text3.Text = QString::number(t.puntos);
    Text4.Text = QString::number(t.plenos);
    // FechaCua is set by frmFecha's QueryUnload before it shows this form, so the date is already
    // there.
    Text5.Text = registros::SinBlancos(p_.frmFecha.FechaCua);
    // A mode with no name leaves the box empty instead of failing.
    Text2.Text = registros::NombreDeModo(t.Modo).value_or(QString());
    SetFocus(cmdAceptar);
}

void frmDiploma::PonerCortinas() {
    Picture2.Width = AnchoCortina;
    Picture3.Width = AnchoCortina;
    Picture3.Left = PosCortina;
}

void frmDiploma::Form_KeyDown(std::int16_t& keyCode, std::int16_t /*shift*/) {
    // Left opens: 5400 becomes 5340 and Left 5830 becomes 5890. Right closes, using the negative
    // step.
    if (keyCode == kTeclaIzquierda || keyCode == kTeclaDerecha) {
        const std::int16_t paso = keyCode == kTeclaIzquierda ? kPaso : -kPaso;
        AnchoCortina = static_cast<std::int16_t>(AnchoCortina - paso);
        PosCortina = static_cast<std::int16_t>(PosCortina + paso);
        PonerCortinas();
        Text6.Visible = false;
    }
    // Open: the arrow keys are done with, the curtains stay as they are.
    if (AnchoCortina < 200) KeyPreview = false;
    // Both widths reach the pictures in PonerCortinas; from 5400, the 87th Left press gives 180
    // (86 presses still leave 240), and the check below turns previewing off.
    if (AnchoCortina > kCerrada) AnchoCortina = kCerrada;
    // A Right press from closed gives Left 5770; this puts the right curtain back at 5830 with its
    // closed width.
    if (PosCortina < kPosCerrada) {
        PosCortina = kPosCerrada;
        Picture3.Left = kPosCerrada;
        Picture3.Width = kCerrada;
    }
}

void frmDiploma::cmdImprimir_Click() {
    // A cancelled dialog, or a print that could not be made, is no print.
    if (!Imprimir(*this)) return;
    ++Impresiones;
    if (Impresiones == 3) Unload();
}

// This runs on every close, whether from Aceptar, the third print or the window itself, so the
// tune is paused and sent back by Prev each time.
void frmDiploma::Form_QueryUnload(std::int16_t& /*cancel*/, UnloadMode /*mode*/) {
    sonDiploma.Command = QStringLiteral("Pause");
    sonDiploma.Command = QStringLiteral("Prev");
}

}  // namespace resultados
