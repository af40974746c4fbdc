/*
 * Builds sounds as float sample buffers at the fixed rate from Wav.h. Each instrument allocates a
 * buffer sized by Muestras and fills it sample by sample from elapsed time t. Mezclar lays buffers
 * over one another at a start time, and Eco adds repeats in place. Metal alone takes an Envolvente
 * and runs its release past the held duration; the others shape their level inline.
 */
#include "media/Sintesis.h"

#include <algorithm>
#include <cmath>

#include "media/Azar.h"
#include "media/Wav.h"

namespace medios {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFs = kMuestrasPorSegundo;

}  // namespace

std::size_t Muestras(double segundos) {
    // Negative times count as zero, and the result rounds to the nearest sample: 0.5 s gives
    // 22050.
    return static_cast<std::size_t>(std::max(0.0, segundos) * kFs + 0.5);
}

void Mezclar(Onda& destino, const Onda& fuente, double inicio, double ganancia) {
    const std::size_t desde = Muestras(inicio);
    // Mixing is additive, and any gap before `desde` is filled with silence.
    if (destino.size() < desde + fuente.size()) destino.resize(desde + fuente.size(), 0.0f);
    for (std::size_t i = 0; i < fuente.size(); ++i)
        destino[desde + i] += static_cast<float>(fuente[i] * ganancia);
}

double Envolvente::En(double t, double duracion) const {
    auto sostenida = [&](double u) {
        if (u < ataque) return u / ataque;
        if (u < ataque + caida) return 1.0 - (1.0 - sostenido) * (u - ataque) / caida;
        return sostenido;
    };
    // Up to `duracion` the ADS part applies; with the defaults, t = 0.0025 is halfway up the
    // attack and gives 0.5.
    if (t < duracion) return sostenida(t);
    const double suelta = t - duracion;
    if (suelta >= relajacion) return 0.0;
    // The release falls linearly from whatever level was reached at `duracion`, even if the attack
    // had not finished.
    return sostenida(duracion) * (1.0 - suelta / relajacion);
}

double Hz(int tecla) {
    // Equal temperament: 69 gives 440, 81 gives 880, and 60 gives about 261.6.
    return 440.0 * std::pow(2.0, (tecla - 69) / 12.0);
}

Onda Metal(double f, double duracion, const Envolvente& e) {
    // The buffer includes the release, so the sound is longer than `duracion`.
    Onda o(Muestras(duracion + e.relajacion));
    double fase = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const double t = static_cast<double>(i) / kFs;
        const double nivel = e.En(t, duracion);
        // Vibrato of ±0.4% at 5.5 Hz starts after 0.12 s; the phase is accumulated, so pitch
        // changes never jump the waveform.
        const double vibrato = t > 0.12 ? 1.0 + 0.004 * std::sin(2 * kPi * 5.5 * t) : 1.0;
        fase += 2 * kPi * f * vibrato / kFs;
        // Brighter while loud: the harmonics fall off faster as the note softens.
        const double brillo = 0.3 + 0.4 * nivel;
        double v = 0;
        double amp = 1.0;
        // Harmonic amplitudes fall geometrically by `brillo`, and harmonics at or above 44100/2.2
        // Hz are left out.
        for (int h = 1; h <= 10 && h * f < kFs / 2.2; ++h) {
            v += amp * std::sin(h * fase);
            amp *= brillo;
        }
        o[i] = static_cast<float>(v * nivel * 0.5);
    }
    return o;
}

Onda Campana(double f, double duracion) {
    Onda o(Muestras(duracion));
    for (std::size_t i = 0; i < o.size(); ++i) {
        const double t = static_cast<double>(i) / kFs;
        // Decays to about e^-6.4 ≈ 0.002 at the end, whatever the duration.
        const double caida = std::exp(-t * 3.2 / duracion * 2.0);
        const double indice = 2.2 * std::exp(-t * 6.0);
        const double ataque = std::min(1.0, t / 0.002);
        // Frequency modulation by 3.5 times f, with an index that decays from 2.2, plus a faint,
        // fast-fading partial at 2.01 f.
        const double v = std::sin(2 * kPi * f * t + indice * std::sin(2 * kPi * f * 3.5 * t)) +
                         0.3 * std::sin(2 * kPi * f * 2.01 * t) * std::exp(-t * 5);
        o[i] = static_cast<float>(v * caida * ataque * 0.6);
    }
    return o;
}

Onda Pulsada(double f, double duracion, std::uint64_t semilla) {
    // Karplus-Strong: a burst of noise circulating in a delay line that loses its highs.
    Azar azar(semilla);
    // For 440 Hz the line is 44100/440 ≈ 100 samples; it never drops below 2.
    const std::size_t periodo = std::max<std::size_t>(2, static_cast<std::size_t>(kFs / f + 0.5));
    std::vector<double> linea(periodo);
    double previo = 0;
    for (double& v : linea) {
        const double r = azar.Entre(-1.0, 1.0);
        v = 0.6 * r + 0.4 * previo;  // a softer pluck
        previo = v;
    }
    Onda o(Muestras(duracion));
    std::size_t k = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const std::size_t siguiente = (k + 1) % periodo;
        const double v = linea[k];
        // Each pass averages neighbours and scales by 0.996, which both dulls and fades the tone.
        linea[k] = 0.996 * 0.5 * (linea[k] + linea[siguiente]);
        o[i] = static_cast<float>(v * 0.7);
        k = siguiente;
    }
    return o;
}

Onda Pitido(double f, double duracion, double brillo) {
    Onda o(Muestras(duracion));
    for (std::size_t i = 0; i < o.size(); ++i) {
        const double t = static_cast<double>(i) / kFs;
        double v = 0;
        for (int h = 1; h <= 9; h += 2)
            v += std::pow(brillo, (h - 1) / 2.0) * std::sin(2 * kPi * f * h * t) / h;
        // 3 ms ramp up and 6 ms ramp down; max(0) below keeps the last samples from turning
        // negative.
        const double nivel = std::min({1.0, t / 0.003, (duracion - t) / 0.006});
        o[i] = static_cast<float>(v * std::max(0.0, nivel) * 0.6);
    }
    return o;
}

Onda Silbido(double desde, double hasta, double duracion, double vibrato) {
    Onda o(Muestras(duracion));
    double fase = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const double t = static_cast<double>(i) / kFs;
        const double u = t / duracion;
        // The glide is geometric: u = 0 gives `desde` and u = 1 gives `hasta`, so `desde` must be
        // nonzero.
        const double f =
            desde * std::pow(hasta / desde, u) * (1.0 + vibrato * std::sin(2 * kPi * 7 * t));
        fase += 2 * kPi * f / kFs;
        const double nivel = std::min({1.0, t / 0.02, (duracion - t) / 0.01}) * (1.0 - 0.3 * u);
        o[i] = static_cast<float>((std::sin(fase) + 0.12 * std::sin(2 * fase)) *
                                  std::max(0.0, nivel) * 0.6);
    }
    return o;
}

Onda Golpe(double desde, double hasta, double duracion) {
    Onda o(Muestras(duracion));
    double fase = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const double t = static_cast<double>(i) / kFs;
        // The pitch falls from `desde` toward `hasta`; after 0.1 s only e^-1.8 ≈ 16% of the gap
        // remains.
        const double f = hasta + (desde - hasta) * std::exp(-t * 18);
        fase += 2 * kPi * f / kFs;
        const double nivel = std::min(1.0, t / 0.002) * std::exp(-t * 4.5 / duracion);
        o[i] = static_cast<float>(std::sin(fase) * nivel);
    }
    return o;
}

Onda Ruido(double duracion, double pasaBajos, double pasaAltos, double caida,
           std::uint64_t semilla) {
    Azar azar(semilla);
    Onda o(Muestras(duracion));
    // One-pole coefficients; a higher cutoff gives a smaller coefficient and a faster response.
    const double a = std::exp(-2 * kPi * pasaBajos / kFs);
    const double b = std::exp(-2 * kPi * pasaAltos / kFs);
    double bajo = 0, lento = 0;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const double t = static_cast<double>(i) / kFs;
        const double r = azar.Entre(-1.0, 1.0);
        bajo = (1 - a) * r + a * bajo;       // low-pass
        // bajo minus lento keeps the band between pasaAltos and pasaBajos.
        lento = (1 - b) * bajo + b * lento;  // what a high-pass takes away
        const double nivel = std::min(1.0, t / 0.001) * std::exp(-t * caida);
        o[i] = static_cast<float>((bajo - lento) * nivel * 2.0);
    }
    return o;
}

Onda Platillo(double duracion, std::uint64_t semilla) {
    Onda o = Ruido(duracion, 16000, 5000, 3.0 / duracion, semilla);
    const Onda brillo = Ruido(duracion, 9000, 3000, 6.0 / duracion, semilla + 1);
    // Both buffers come from the same duration, so their sizes and indexes match.
    for (std::size_t i = 0; i < o.size(); ++i) o[i] = 0.6f * o[i] + 0.4f * brillo[i];
    return o;
}

void Eco(Onda& onda, double retardo, double realimentacion, double mezcla) {
    const std::size_t d = Muestras(retardo);
    const std::size_t original = onda.size();
    // The tail holds four delays of repeats and cuts off after that; retardo 0.11 adds 4 × 4851
    // samples.
    onda.resize(original + d * 4, 0.0f);
    std::vector<float> linea(onda.size(), 0.0f);
    for (std::size_t i = 0; i < onda.size(); ++i) {
        const float entrada = i < original ? onda[i] : 0.0f;
        const float eco = i >= d ? linea[i - d] : 0.0f;
        // The line carries feedback for later repeats, while the output hears the echo only at
        // `mezcla`.
        linea[i] = entrada + static_cast<float>(realimentacion) * eco;
        onda[i] = entrada + static_cast<float>(mezcla) * eco;
    }
}

}  // namespace medios
