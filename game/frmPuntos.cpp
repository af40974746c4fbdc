/*
 * Scores the word just solved when the bonus screen loads, and shows it as a total and as bonus
 * tokens. A full bonus of 10 is a pleno: it shows the banner and may give an extra wildcard every
 * third pleno. Passing 200 points gives a single wildcard per game, tracked by f200. Two 300
 * timers alternate hiding and showing the bonus tokens, six times, and leave them visible.
 */
#include "game/frmPuntos.h"

#include "game/Diseno.h"
#include "game/Juego.h"
#include "game/Mensajes.h"
#include "game/Sonidos.h"
#include "platform/model/NumeroTexto.h"

namespace juego {

namespace c = plataforma::colores;

frmPuntos::frmPuntos(Juego& juego) : Form(juego.servicios, QStringLiteral("frmPuntos")), p_(juego) {
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer2.OnTimer = [this] { Timer2_Timer(); };
}

void frmPuntos::Design() {
    Caption = QStringLiteral("Tiluks");
    ClientWidth = 6975;
    ClientHeight = 4590;
    Left = 4950;
    Top = 585;
    BackColor = kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("puntos.png"));
    const plataforma::Font grande{QStringLiteral("MS Sans Serif"), 18, true};
    Rótulo(Label1, 210, 120, 4065, 555, QStringLiteral("Tiluks por palabra: 5"), grande, c::Blanco,
           kAzulOscuro);
    Label1.Bordered = true;
    // Five base tokens, 840 apart: i=1 at x 180, i=5 at x 3540.
    for (int i = 1; i <= 5; ++i) Ficha(picPuntos[i], 180 + 840 * (i - 1), 750, true);
    Rótulo(Label2, 210, 1920, 4725, 585, {}, grande, c::Blanco, kAzulOscuro);
    Label2.Bordered = true;
    for (int i = 1; i <= 10; ++i) {
        // Tokens 1 to 7 fill the first row at y 2580 (x 180 to 5220), and 8 to 10 start a second
        // row at y 3600 (x 180, 1020, 1860).
        Ficha(picBonifi[i], i <= 7 ? 180 + 840 * (i - 1) : 180 + 840 * (i - 8),
              i <= 7 ? 2580 : 3600, false);
    }
    Rótulo(Label3, 5280, 960, 1395, 465, QStringLiteral("TOTAL"), grande, c::Blanco, kAzulOscuro,
           plataforma::Alignment::Center);
    Rótulo(Label4, 5280, 1470, 1395, 1065, {}, {QStringLiteral("Arial"), 48, true}, c::Negro,
           kVerdeVivo, plataforma::Alignment::Center);
    Label4.Bordered = true;
    Rótulo(Label5, 4380, 90, 2475, 615, QStringLiteral("¡PLENO!"),
           {QStringLiteral("Arial"), 21.75, true}, c::Negro, kVerdeVivo,
           plataforma::Alignment::Center);
    Label5.Bordered = true;
    Label5.Visible = false;
    BotónAceptar(cmdAceptar, shpAceptar, 2850, 3900);
}

void frmPuntos::Form_Load() {
    auto& t = p_.Tiluk;
    fComodínExtra = false;
    Parpadeos = 0;
    Bonificación = t.PuntuarPalabra();
    if (Bonificación == 10) {
        Label5.Visible = true;
        // The label is widened only on a pleno.
        Label2.Width = 4905;
        ComodínExtra();
        // The pleno notice is skipped if ComodínExtra already spoke, on word 16, or when the
        // 200-point wildcard will be announced just below (the same test as the later if).
        if (!fComodínExtra && t.NúmPalabra != 16 && !(t.puntos > 200 && !f200)) {
            t.Avisar(t.plenos == 1 ? estado::kPrimerPleno : estado::kOtroPleno);
            if (t.Sonido != 1) Reproducir(sonPleno, QStringLiteral("Pleno.wav"));
        }
    }
    Label2.Caption =
        QStringLiteral("Tiluks de bonificación:") + plataforma::NúmeroTexto(Bonificación);
    // Total = bonus + the 5 base tiluks; for example, a bonus of 7 shows 12.
    Label4.Caption = QString::number(Bonificación + 5);
    MostrarFichas(true);
    // Only bonuses of 5 or more blink.
    if (Bonificación > 4) Timer1.Enabled = true;
    if (t.puntos > 200 && !f200) {
        f200 = true;
        Comodín200();
    }
}

void frmPuntos::MostrarFichas(bool visibles) {
    // The i <= 10 bound keeps the loop inside the ten tokens whatever the bonus is.
    for (int i = 1; i <= Bonificación && i <= 10; ++i) picBonifi[i].Visible = visibles;
    if (Bonificación == 10) Label5.Visible = visibles;
}

// Timer1 ends a visible phase and hands over to Timer2.
void frmPuntos::Timer1_Timer() {
    MostrarFichas(false);
    Timer1.Enabled = false;
    Timer2.Enabled = true;
}

void frmPuntos::Timer2_Timer() {
    MostrarFichas(true);
    Timer2.Enabled = false;
    ++Parpadeos;
    // Each show counts as one blink; after the sixth, both timers stay off with the tokens
    // visible.
    if (Parpadeos != 6) Timer1.Enabled = true;
}

void frmPuntos::ComodínExtra() {
    auto& t = p_.Tiluk;
    if (t.comodines >= 10) return;
    // Only plenos 3, 6, 9 … 27 qualify: 9 passes, while 10 and 30 do not.
    if (t.plenos % 3 != 0 || t.plenos < 3 || t.plenos > 27) return;
    t.GanarComodín();
    // On word 16 or with the 200-point wildcard pending, the wildcard is still given, but with no
    // notice or sound and fComodínExtra left false.
    if (t.NúmPalabra == 16) return;
    if (t.puntos > 200 && !f200) return;
    t.Avisar(estado::kComodínExtra);
    if (t.Sonido != 1) Reproducir(sonExtra, QStringLiteral("Extra.wav"));
    fComodínExtra = true;
    // From the second extra wildcard on, a second notice follows the first.
    if (t.plenos >= 6) {
        t.Avisar(estado::kOtroComodínExtra);
    }
}

void frmPuntos::Comodín200() {
    auto& t = p_.Tiluk;
    // Never more wildcards than the ten boxes.
    if (t.comodines >= 10) return;
    t.Avisar(estado::kComodín200);
    t.GanarComodín();
    if (t.Sonido != 1) Reproducir(sonTiluk200, QStringLiteral("Til200.wav"));
}

}  // namespace juego
