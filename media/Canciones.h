#pragma once

#include <string>
#include <vector>

#include "media/Midi.h"
#include "media/Musica.h"

namespace medios {

struct Cancion {
    std::string nombre;  // "Musica01.mid" to "Musica12.mid"
    Obra obra;
};

// The twelve written tunes: public-domain melodies and tunes of our own.
std::vector<Tema> Temas();

// The twelve tracks of background music, arranged.
std::vector<Cancion> Canciones();

}  // namespace medios
