#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace medios {

inline constexpr int kTicksPorNegra = 480;

struct Nota {
    int inicio = 0;    // ticks from the start of the tune
    int duracion = 0;  // ticks
    int tecla = 60;    // MIDI key, 60 = middle C
    int fuerza = 80;   // velocity 1-127
};

// One instrument's line: a MIDI track on its own channel.
struct Pista {
    std::string nombre;
    int canal = 0;     // 0-15; 9 is the General MIDI percussion channel
    int programa = 0;  // General MIDI program 0-127 (not sent on channel 9)
    int volumen = 100;
    int panorama = 64;
    int reverb = 40;
    std::vector<Nota> notas;
};

struct CambioTempo {
    int tick = 0;
    double negrasPorMinuto = 120;
};

struct Obra {
    std::string titulo;
    int numerador = 4;    // time signature
    int denominador = 4;  // 2, 4 or 8
    int armadura = 0;     // key signature: sharps (positive) or flats (negative)
    bool menor = false;
    std::vector<CambioTempo> tempos;  // the first one at tick 0
    std::vector<Pista> pistas;
};

// A Standard MIDI File, format 1: a conductor track (title, tempo, metre, key) and one track
// per instrument.
std::vector<std::uint8_t> BytesMidi(const Obra& obra);

// Throws std::runtime_error when the file cannot be written.
void EscribirMidi(const std::string& ruta, const Obra& obra);

}  // namespace medios
