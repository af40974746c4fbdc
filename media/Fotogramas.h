#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace medios {

struct Imagen {
    std::string nombre;
    QImage imagen;
};

// Tiluk's run-time frames, "Tiluk1.bmp" to "Tiluk17.bmp", each on white: the poses that
// stand on the ledge are 105 pixels wide with the feet on the bottom row (the box sizes itself
// to them); the fallen and angry frames below the precipice fill their 212 x 223 box, with the
// ground where the window's bottom right corner puts it.
std::vector<Imagen> FotogramasDeTiluk();

// The falling figure of the window layout (157 x 172).
QImage TilukCayendo();

// Tiluk waving hello, the level screen's picture (105 x 171).
QImage TilukSaludando();

}  // namespace medios
