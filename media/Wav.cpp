/*
 * Writes a mono buffer as a 16-bit PCM WAV. It scales the peak to `pico`, applies linear fades and
 * clamps each sample. It builds the complete 44-byte header and data in memory and then hands the
 * bytes to EscribirArchivo in one call.
 */
#include "media/Wav.h"

#include "media/Bytes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace medios {

namespace {

// A chunk's four-letter name.
void Etiqueta(std::vector<std::uint8_t>& b, std::string_view t) {
    for (char c : t) b.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

void EscribirWav(const std::string& ruta, std::vector<float> muestras, double pico,
                 double entradaMs, double salidaMs) {
    float maximo = 0.0f;
    for (float m : muestras) maximo = std::max(maximo, std::fabs(m));
    // An all-silent buffer gets scale 0 and is written as silence, never divided by zero.
    const double escala = maximo > 0.0f ? pico / maximo : 0.0;
    const std::size_t n = muestras.size();
    // At 44100 Hz the default 4 ms fade-in is 176 samples.
    const std::size_t entrada = static_cast<std::size_t>(entradaMs * kMuestrasPorSegundo / 1000.0);
    const std::size_t salida = static_cast<std::size_t>(salidaMs * kMuestrasPorSegundo / 1000.0);

    std::vector<std::uint8_t> b;
    const std::uint32_t datos = static_cast<std::uint32_t>(n * 2);
    b.reserve(44 + datos);
    Etiqueta(b, "RIFF");
    // The RIFF size counts everything after this field: the 36 header bytes that follow plus the
    // data.
    Poner32LE(b, 36 + datos);
    Etiqueta(b, "WAVE");
    Etiqueta(b, "fmt ");
    Poner32LE(b, 16);
    Poner16LE(b, 1);  // PCM
    Poner16LE(b, 1);  // mono
    Poner32LE(b, kMuestrasPorSegundo);
    // Byte rate and block alignment both follow from one channel of two-byte samples.
    Poner32LE(b, kMuestrasPorSegundo * 2);
    Poner16LE(b, 2);
    Poner16LE(b, 16);
    Etiqueta(b, "data");
    Poner32LE(b, datos);
    for (std::size_t i = 0; i < n; ++i) {
        double v = muestras[i] * escala;
        if (i < entrada) v *= static_cast<double>(i) / static_cast<double>(entrada);
        // The fade-out reaches exactly zero on the last sample.
        if (n - 1 - i < salida) v *= static_cast<double>(n - 1 - i) / static_cast<double>(salida);
        const long s = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        // Passing through int16 keeps the two's-complement bit pattern of negative samples.
        Poner16LE(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }

    EscribirArchivo(ruta, b);
}

}  // namespace medios
