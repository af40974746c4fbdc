#pragma once

#include <cstdint>
#include <vector>

namespace medios {

// A mono sound as samples at kMuestrasPorSegundo, nominally in -1..1.
using Onda = std::vector<float>;

std::size_t Muestras(double segundos);

// Adds `fuente` into `destino` from `inicio` seconds on, scaled by `ganancia`; grows
// `destino` when needed.
void Mezclar(Onda& destino, const Onda& fuente, double inicio, double ganancia = 1.0);

// An attack-decay-sustain-release envelope; the note is held for `duracion` seconds and then
// released.
struct Envolvente {
    double ataque = 0.005;
    double caida = 0.08;
    double sostenido = 0.7;
    double relajacion = 0.08;
    double En(double t, double duracion) const;
};

// Instruments. Frequencies in hertz, durations in seconds (the release comes after).
Onda Metal(double frecuencia, double duracion, const Envolvente& e);      // a brass voice
Onda Campana(double frecuencia, double duracion);                         // a bell, by FM
Onda Pulsada(double frecuencia, double duracion, std::uint64_t semilla);  // a plucked string
Onda Pitido(double frecuencia, double duracion, double brillo);           // a soft square beep
// A sine that glides from `desde` to `hasta` hertz (exponentially) with a little vibrato.
Onda Silbido(double desde, double hasta, double duracion, double vibrato);
// Percussion.
Onda Golpe(double desde, double hasta, double duracion);  // a thud or a timpani stroke
Onda Ruido(double duracion, double pasaBajos, double pasaAltos, double caida,
           std::uint64_t semilla);
Onda Platillo(double duracion, std::uint64_t semilla);

// A frequency from a MIDI key number (69 = A 440).
double Hz(int tecla);

// A short echo, for a sense of space.
void Eco(Onda& onda, double retardo, double realimentacion, double mezcla);

}  // namespace medios
