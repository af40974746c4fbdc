/*
 * Congratulates the player on a won game. Design places the frame, the labels, a read-only date
 * box and eighteen stars. Two 300 ms timers, each switching itself off and the other on,
 * alternately hide and show the stars. Form_Load stops the music, writes today's date and uses the
 * plural text for a plural win. Any close goes through Form_QueryUnload. It records the mode, date
 * and time for the later screens and ranks the result into its mode's board. It then stops the
 * timers and shows the diploma and the honour board one after the other.
 */
#include "results/frmFecha.h"

#include "game/Diseno.h"
#include "game/Mensajes.h"
#include "game/Sonidos.h"
#include "platform/services/Services.h"
#include "platform/services/TimeText.h"
#include "results/Diseno.h"
#include "results/Programa.h"

namespace resultados {

namespace c = plataforma::colores;

namespace {

// The ring of stars around the frame: left side, bottom, right side, top, then the top of
// the left side.
// clang-format off
constexpr int kEstrellas[18][2] = {
    {420, 1830}, {420, 2640},
    {1500, 3540}, {2460, 3540}, {3420, 3540}, {4380, 3540}, {5340, 3540}, {6300, 3540},
    {7380, 2640}, {7380, 1830}, {7380, 1020},
    {6300, 180}, {5340, 180}, {4380, 180}, {3420, 180}, {2460, 180}, {1500, 180},
    {420, 1020}};
// clang-format on

constexpr plataforma::Color kVerdeClaro = 0xC0FFC0;
constexpr plataforma::Color kOliva = 0x808000;
constexpr plataforma::Color kAzulMarino = 0x000080;

}  // namespace

frmFecha::frmFecha(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmFecha")), p_(programa) {
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
    tmrTimer1.OnTimer = [this] { tmrTimer1_Timer(); };
    tmrTimer2.OnTimer = [this] { tmrTimer2_Timer(); };
}

void frmFecha::Design() {
    Caption = QStringLiteral("¡Enhorabuena!");
    ClientWidth = 8640;
    ClientHeight = 6750;
    BackColor = juego::kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("fecha.png"));
    const plataforma::Font grande{QStringLiteral("MS Sans Serif"), 24, true};
    Shape1.Move(1350, 1050, 5895, 2355);
    Shape1.Outline = plataforma::Shape::Form::RoundedRectangle;
    Shape1.Filled = true;
    Shape1.FillColor = kVerdeClaro;
    Shape1.BorderColor = kOliva;
    Shape1.BorderWidth = 3;
    juego::Rótulo(Label1, 1980, 1500, 4575, 525, QStringLiteral("¡ENHORABUENA!"), grande, c::Negro,
                  juego::kVerdeBotón, plataforma::Alignment::Center);
    juego::Rótulo(Label3, 1500, 2370, 5595, 615, QString::fromUtf16(juego::kConseguido.uno), grande,
                  c::Blanco, juego::kAzulOscuro, plataforma::Alignment::Center);
    juego::Rótulo(Label4, 3450, 4770, 1725, 285, QStringLiteral("FECHA"),
                  {QStringLiteral("MS Sans Serif"), 9.75, true}, 0x0000FF, juego::kAmarilloAviso,
                  plataforma::Alignment::Center);
    txtFecha.Move(3450, 5130, 1725, 435);
    txtFecha.Font = {QStringLiteral("MS Sans Serif"), 12, true};
    txtFecha.ForeColor = c::Blanco;
    txtFecha.BackColor = kAzulMarino;
    txtFecha.Alignment = plataforma::Alignment::Center;
    txtFecha.Locked = true;
    // A date with two-digit day and month, a four-digit year and two dashes is ten characters.
    txtFecha.MaxLength = 10;
    txtFecha.Text = QString();
    juego::BotónAceptar(cmdAceptar, shpAceptar, 3600, 5850);
    // The star array is indexed from 1 and the table from 0, so star 1 takes `kEstrellas[0]`, at
    // {420, 1830}.
    for (int i = 1; i <= 18; ++i) {
        picEstrella[i].Move(kEstrellas[i - 1][0], kEstrellas[i - 1][1], 720, 690);
        picEstrella[i].SetPicture(plataforma::ArtPicture(QStringLiteral("fechaEstrella.png")));
        picEstrella[i].Visible = true;
    }
    const int figuras[4][2] = {{1500, 4530}, {2340, 5580}, {6480, 4530}, {5640, 5580}};
    plataforma::PictureBox* cajas[4] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int i = 0; i < 4; ++i) Figura(*cajas[i], figuras[i][0], figuras[i][1]);
    // Each handler hands over to the other timer, so after the start they take turns hiding and
    // showing the ring.
    tmrTimer1.Enabled = true;
    tmrTimer2.Enabled = true;
}

void frmFecha::Form_Load() {
    auto& t = p_.Tiluk;
    // The music in play is stopped before the congratulation sound can start.
    t.CerrarMúsicas();
    Posición = 0;
    txtFecha.Text = plataforma::FechaTexto(servicios.clock.now().date());
    // Label3 is built with the singular text; only a plural win replaces it.
    if (t.plural) Label3.Caption = QString::fromUtf16(juego::kConseguido.varios);
    if (t.Sonido != 1) juego::Reproducir(sonConseguido, QStringLiteral("Conseg.wav"));
    // The date cannot be changed: the screen opens on its one button.
    SetFocus(cmdAceptar);
}

void frmFecha::MostrarEstrellas(bool visibles) {
    for (int i = 1; i <= 18; ++i) picEstrella[i].Visible = visibles;
}

// Hides the stars and passes control to the second timer.
void frmFecha::tmrTimer1_Timer() {
    MostrarEstrellas(false);
    tmrTimer1.Enabled = false;
    tmrTimer2.Enabled = true;
}

// Shows the stars again and passes control back to the first timer.
void frmFecha::tmrTimer2_Timer() {
    MostrarEstrellas(true);
    tmrTimer2.Enabled = false;
    tmrTimer1.Enabled = true;
}

void frmFecha::Form_QueryUnload(std::int16_t& /*cancel*/, UnloadMode /*mode*/) {
    auto& t = p_.Tiluk;
    sonConseguido.Command = QStringLiteral("Pause");
    sonConseguido.Command = QStringLiteral("Prev");
    // The honour board shows the board of ModoHonor, so it is set to this game's mode first.
    t.ModoHonor = t.Modo;
    // This must come before the diploma is shown, because the diploma's Form_Load reads FechaCua.
    FechaCua = txtFecha.Text;
    // A time with no text leaves TiempoCua as it was.
    if (const auto texto = registros::TextoDeTiempo(t.Tiempo)) TiempoCua = *texto;
    // Only a mode that DelModo maps to a board row is ranked.
    if (const auto fila = DelModo(t.Modo)) InsertarEnCuadro(*fila);
    // Both timers stop before the next two screens open, so the stars no longer blink behind them.
    tmrTimer1.Enabled = false;
    tmrTimer2.Enabled = false;
    p_.frmDiploma.ShowModal();
    p_.frmCuadro.ShowModal();
}

}  // namespace resultados
