/*
 * Takes a guessed letter from the physical keyboard or from a click on the on-screen keys, marks
 * its key and turns away a letter already played. Any other letter is compared with the key word.
 * The positions compared follow the level, so letters the board already shows are left out. The
 * word ends when the hits reach the number of hidden boxes.
 */
#include "game/Juego.h"
#include "game/Mensajes.h"
#include "game/Sonidos.h"
#include "game/Textos.h"
#include "game/Tiluk.h"
#include "platform/model/Ansi.h"
#include "platform/services/Services.h"

// The on-screen keyboard, the letters typed or clicked, and the three checkers.

namespace juego {

void Tiluk::cmdMostrar_Click() {
    Reproducir(sonTeclado, QStringLiteral("Teclado.wav"));
    lblTeclado.Visible = true;
    linTeclado.Visible = true;
    for (int i = 1; i <= 27; ++i) {
        shpTecla[i].Visible = true;
        lblTecla[i].Visible = true;
        lblTecla[i].ZOrder();
    }
    cmdMostrar.Visible = false;
    cmdOcultar.Visible = true;
}

void Tiluk::cmdOcultar_Click() {
    Reproducir(sonTeclado, QStringLiteral("Teclado.wav"));
    EsconderTeclado();
    cmdOcultar.Visible = false;
    cmdMostrar.Visible = true;
}

void Tiluk::EsconderTeclado() {
    lblTeclado.Visible = false;
    linTeclado.Visible = false;
    for (int i = 1; i <= 27; ++i) {
        shpTecla[i].Visible = false;
        lblTecla[i].Visible = false;
    }
}

// Letters count only while no NúmAngustia, missing game or armed wildcard blocks play. ANSI 209
// and 241 are Ñ and ñ. After upper-casing, every accepted letter is one of the 27 keys: 'a'
// becomes A, found at index 22, so key 23.
void Tiluk::Form_KeyPress(std::int16_t& keyAscii) {
    ModoHonor = Modo;
    if (NúmAngustia != 0 || fSinPartida || fComodín) return;
    const bool letra = (keyAscii >= 65 && keyAscii <= 90) || (keyAscii >= 97 && keyAscii <= 122) ||
                       keyAscii == 209 || keyAscii == 241;
    if (!letra) return;
    Letra = QString(plataforma::CaracterAnsi(keyAscii)).toUpper();
    JuzgarLetra(static_cast<int>(TeclasDelTeclado.indexOf(Letra)) + 1);
}

void Tiluk::lblTecla_Click(int Index) {
    ModoHonor = Modo;
    if (NúmAngustia != 0 || fSinPartida || fComodín) return;
    Letra = TeclasDelTeclado.mid(Index - 1, 1);
    JuzgarLetra(Index);
}

void Tiluk::JuzgarLetra(int tecla) {
    lblMenComienzo.Visible = false;
    lblComentario.Visible = false;
    lblComentCaída.Caption = QString();
    lblComentCaída.Visible = false;
    lblMensajeError.Visible = false;
    fAcierto = false;
    NúmTecla = static_cast<std::int16_t>(tecla);
    MarcarTecla(tecla);
    // A repeated letter still gets its key marked, but it returns before saving is switched off or
    // the letter is compared or recorded.
    if (Repetida()) return;
    mnuGuardar.Enabled = false;
    ComprobarLetra();
}

bool Tiluk::Repetida() {
    for (int i = 1; i <= 20; ++i) {
        if (LetrasUsadas[i] == Letra) {
            Avisar(estado::kRepetida);
            return true;
        }
    }
    return false;
}

void Tiluk::MarcarTecla(int tecla) {
    if (tecla < 1 || tecla > 27) return;
    lblTecla[tecla].Bordered = true;
    lblTecla[tecla].Font.Set(&plataforma::Font::Size, 18.0);
}

void Tiluk::ComprobarLetra() {
    // The hints, and so the letters compared, go round every three levels.
    switch ((NivelDePalabra() - 1) % 3) {
        case 0:
            ComprobarLetraInterior();
            break;
        case 1:
            ComprobarLetraResto();
            break;
        default:
            ComprobarLetraTodas();
            break;
    }
}

void Tiluk::ComprobarLetraInterior() {
    Comprobar(2, Longitud - 1, Longitud - 2);
}
void Tiluk::ComprobarLetraResto() {
    Comprobar(2, Longitud, Longitud - 1);
}
void Tiluk::ComprobarLetraTodas() {
    Comprobar(1, Longitud, Longitud);
}

// Each matching position adds one hit, so a letter found twice adds two; the repeat check keeps
// any position from counting twice. Example: a 7-letter word at level 1 needs 5 hits over
// positions 2 to 6.
void Tiluk::Comprobar(int desde, int hasta, int completa) {
    for (int i = desde; i <= hasta && i <= 10; ++i) {
        if (Palabra.mid(i - 1, 1) == Letra) {
            lblLetra[i].Caption = Letra;
            ++Aciertos;
            Avisar(estado::kBien);
            fAcierto = true;
        }
    }
    picTiluk.ToolTipText = QString();
    if (NúmLetrasUsadas < 20) LetrasUsadas[++NúmLetrasUsadas] = Letra;
    if (!fAcierto) Empujador();
    if (Aciertos == completa) {
        Avisar(estado::kPalabraAcertada);
        servicios.dialogs.beep();
        tmrTiempo.Enabled = false;
        picTiluk.Visible = false;
        IniciarSalto();
        SiguientePalabra();
    }
}

}  // namespace juego
