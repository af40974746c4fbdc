#pragma once

#include <QImage>

namespace medios {

// The scenery behind the play area, one picture for each five words of a game (shown in the
// order 2, 3, 4, 1, 5, 6: from a spring morning to a moonlit night). 570 x 360; 4 and 6 are
// 570 x 361. `n` is 1 to 6.
QImage Escenario(int n);

// The main window's background (794 x 548, its whole client area): the calm sky where Tiluk
// walks and falls, earth under the ledge.
QImage Fondo();

// The ledge Tiluk stands on (601 x 31) and the precipice's rock face on the right (31 x 353).
QImage Repisa();
QImage Precipicio();

}  // namespace medios
