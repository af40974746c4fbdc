#pragma once

#include <string>
#include <vector>

namespace medios {

inline constexpr int kMuestrasPorSegundo = 44100;

// Writes mono samples (nominally -1..1) as a 16-bit PCM WAV file at kMuestrasPorSegundo.
// The samples are first scaled so that the loudest one reaches `pico` (a fraction of full
// scale, below 1), then faded in over `entradaMs` and out over `salidaMs`, so the sound
// starts and ends without a click. Throws std::runtime_error when the file cannot be written.
void EscribirWav(const std::string& ruta, std::vector<float> muestras, double pico = 0.8,
                 double entradaMs = 4.0, double salidaMs = 25.0);

}  // namespace medios
