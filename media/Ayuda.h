#pragma once

#include <QImage>

namespace medios {

// The art of the rules page and the about screen.

// The rules page's background (685 x 535): light orange, with a burst of light behind the
// title; the four text boxes cover the rest.
QImage Normas();

// The about screen's background (305 x 540): calm cream panels behind the information texts
// and the letter tiles, on light orange.
QImage Acerca();

// The small picture of both screens (41 x 64): Tiluk wondering about a word.
QImage AcercaFicha();

// The advert for the dictionary (185 x 60): an open dictionary under a magnifying glass,
// beside the globe of the web.
QImage AcercaPublicidad();

}  // namespace medios
