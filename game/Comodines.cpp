#include "game/Mensajes.h"
#include "game/Sonidos.h"
#include "game/Textos.h"
#include "game/Tiluk.h"

// Wildcards: a click on the first box arms one, a click on a letter box spends it on that
// box's letter; a second click on the first box disarms it.

namespace juego {

void Tiluk::lblComodín_Click(int Index) {
    if (Index != 1 || NúmAngustia != 0 || fSinPartida) return;
    fComodín = true;
    ++comod;
    if (comod == 1) tmrComodín1.Enabled = true;
    if (comod == 2) DesarmarComodín();
    Reproducir(sonTeclado, QStringLiteral("Teclado.wav"));
    lblMenComienzo.Visible = false;
    lblComentario.Visible = false;
    lblComentCaída.Caption = QString();
    lblComentCaída.Visible = false;
}

void Tiluk::DesarmarComodín() {
    tmrComodín1.Enabled = false;
    tmrComodín2.Enabled = false;
    comod = 0;
    fComodín = false;
    if (comodines > 0) lblComodín[1].Visible = true;
}

void Tiluk::GanarComodín() {
    ++comodines;
    lblComodín[comodines].Visible = true;
}

void Tiluk::tmrComodín1_Timer() {
    lblComodín[1].Visible = false;
    tmrComodín1.Enabled = false;
    tmrComodín2.Enabled = true;
}

void Tiluk::tmrComodín2_Timer() {
    lblComodín[1].Visible = true;
    tmrComodín2.Enabled = false;
    tmrComodín1.Enabled = true;
}

void Tiluk::lblLetra_Click(int Index) {
    if (!fComodín) return;
    // A box past the end of the word holds no letter; the empty text then counts as tried.
    Letra = Palabra.mid(Index - 1, 1);
    if (Index < 1 || Index > Longitud) Letra.clear();
    fAcierto = false;
    if (Repetida()) return;
    DesarmarComodín();
    if (comodines >= 1 && comodines <= 10) lblComodín[comodines].Visible = false;
    --comodines;
    NúmTecla = static_cast<std::int16_t>(TeclasDelTeclado.indexOf(Letra) + 1);
    MarcarTecla(NúmTecla);
    ComprobarLetra();
}

void Tiluk::ComodínPalabra16() {
    // Never more wildcards than the ten boxes.
    if (NúmPalabra != 16 || fReanudar || comodines >= 10) return;
    GanarComodín();
    Avisar(estado::kComodínPalabra16);
    if (Sonido != 1) Reproducir(sonPal16, QStringLiteral("Pal16.wav"));
}

}  // namespace juego
