#pragma once

#include <QImage>

namespace medios {

// The art of the other windows.

// The splash window's background (629 x 361) and the small picture it shows four times
// (41 x 64).
QImage Presentacion();
QImage PresentacionTiluk();

// The application icon (64 x 64, transparent outside its round badge).
QImage Icono();

// The level screen: its background (565 x 306) and one letter tile (39 x 47, transparent
// corners).
QImage Nivel();

// The bonus screen: its background (465 x 306) and the token that counts a word's tiluks
// (41 x 64), both on the screen's light orange.
QImage Puntos();
QImage PuntosFicha();

}  // namespace medios
