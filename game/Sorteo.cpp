/*
 * Draws key words from the Castilian or English store and redraws until the word is not already in
 * PalabrasJuego. It then records the word and starts a freshly drawn music track.
 */
#include "game/Juego.h"
#include "game/Sonidos.h"
#include "game/Tiluk.h"
#include "platform/services/Azar.h"
#include "platform/services/Services.h"

// Drawing the key word of each word from the word stores, and the music that goes with it.

namespace juego {

namespace {

bool Usada(const std::array<QString, 31>& usadas, const QString& palabra) {
    // Empty entries count as well: the lists hold no empty word, so they never match.
    for (int i = 1; i <= 30; ++i) {
        if (usadas[i] == palabra) return true;
    }
    return false;
}

}  // namespace

void Tiluk::ElegirCastellano() {
    do {
        p_.frmCastellano.Load();
        Palabra = p_.frmCastellano.Castel;
        Longitud = static_cast<std::int16_t>(Palabra.size());
        p_.frmCastellano.Unload();
    } while (Usada(PalabrasJuego, Palabra));
    PalabrasJuego[++NúmPalabrasJuego] = Palabra;
    CambiarMúsica();
}

void Tiluk::QuitarTildes() {
    static const QString kTildes = QStringLiteral("ÁÉÍÓÚ");
    static const QString kLlanas = QStringLiteral("AEIOU");
    // PalabraPunto keeps the accented form plus a stop for display. Palabra loses its accents so
    // that typed keys, which include no accented vowel, can match it. CAMIÓN gives CAMIÓN. and
    // CAMION; Ñ stays, and the length is unchanged.
    PalabraPunto = Palabra + QStringLiteral(".");
    QString sinTildes;
    for (int i = 0; i < Longitud && i < Palabra.size(); ++i) {
        const auto tilde = kTildes.indexOf(Palabra[i]);
        sinTildes += tilde >= 0 ? kLlanas[tilde] : Palabra[i];
    }
    Palabra = sinTildes;
}

void Tiluk::ElegirInglés() {
    do {
        p_.frmInglés.Load();
        Palabra = p_.frmInglés.Inglés;
        PalabraPunto = Palabra + QStringLiteral(".");
        Longitud = static_cast<std::int16_t>(Palabra.size());
        // Traducción is the store's Español value between a leading blank and a closing stop.
        Traducción = QStringLiteral(" ") + p_.frmInglés.Español + QStringLiteral(".");
        p_.frmInglés.Unload();
    } while (Usada(PalabrasJuego, Palabra));
    PalabrasJuego[++NúmPalabrasJuego] = Palabra;
    CambiarMúsica();
}

void Tiluk::CerrarMúsicas() {
    for (int i = 1; i <= 12; ++i) sonMusica[i].Command = QStringLiteral("Close");
}

void Tiluk::CambiarMúsica() {
    // All 12 tracks close before the sound test, so a silenced game, with Sonido equal to 1 as in
    // the hurry sound, still stops the previous word's music.
    CerrarMúsicas();
    if (Sonido == 1) return;
    NúmMúsica = static_cast<std::int16_t>(
        plataforma::SortearDe(servicios, plataforma::DrawPurpose::MusicTrack, 12));
    Reproducir(sonMusica[NúmMúsica], Músicas[NúmMúsica]);
}

}  // namespace juego
