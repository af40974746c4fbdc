#pragma once

#include <string>
#include <vector>

#include "media/Sintesis.h"

namespace medios {

struct Sonido {
    std::string nombre;  // UTF-8 file name
    Onda muestras;
    double pico;  // the loudest sample, as a fraction of full scale
};

// The ten sounds of the game, each made for its moment.
std::vector<Sonido> Sonidos();

}  // namespace medios
