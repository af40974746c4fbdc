/*
 * Lays out one box per letter, each 780 units wide, centred in an 8560-wide area, then shows the
 * letters the level gives away with the word and level numbers. The three hint methods match the
 * checker ranges in Letras.cpp: first and last letter for positions 2 to n−1, first only for 2 to
 * n, none for all.
 */
#include "game/Tiluk.h"

// The letter boxes of each word, centred over the play area, with the level's hint letters.

namespace juego {

void Tiluk::ColocarCasillas() {
    AnchoPalabra = static_cast<std::int16_t>(Longitud * 780);
    // For 7 letters the word is 5460 wide, so the first box sits at (8560−5460)/2 = 1550 and the
    // next at 2330. Only the first 10 boxes exist.
    PosCasilla = static_cast<std::int16_t>((8560 - AnchoPalabra) / 2);
    for (int i = 1; i <= Longitud && i <= 10; ++i) {
        shpRecuadro[i].Left = PosCasilla;
        shpRecuadro[i].Visible = true;
        lblLetra[i].Left = PosCasilla;
        lblLetra[i].ZOrder();
        PosCasilla = static_cast<std::int16_t>(PosCasilla + 780);
    }
}

void Tiluk::PistaPrimeraYÚltima() {
    PrimeraLetra = Palabra.left(1);
    ÚltimaLetra = Palabra.right(1);
    ColocarCasillas();
    lblLetra[1].Caption = PrimeraLetra;
    if (Longitud >= 1 && Longitud <= 10) lblLetra[Longitud].Caption = ÚltimaLetra;
    lblPalabra.Caption = QString::number(NúmPalabra);
    lblNivel.Caption = QString::number(NúmNivel);
}

void Tiluk::PistaPrimera() {
    PrimeraLetra = Palabra.left(1);
    ColocarCasillas();
    lblLetra[1].Caption = PrimeraLetra;
    lblPalabra.Caption = QString::number(NúmPalabra);
    lblNivel.Caption = QString::number(NúmNivel);
}

void Tiluk::SinPista() {
    ColocarCasillas();
    lblPalabra.Caption = QString::number(NúmPalabra);
    lblNivel.Caption = QString::number(NúmNivel);
}

}  // namespace juego
