// The ten sounds: 16-bit PCM, each as long as its moment, audible, below full scale and
// without a click at either end.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/media/LectorMedios.h"

namespace {

struct Sonido {
    const char* nombre;     // UTF-8, accents included
    double minimo, maximo;  // seconds
};

const Sonido kSonidos[] = {
    {"Teclado.wav", 0.03, 0.25}, {"Prisa.wav", 0.5, 1.5},  {"Caída.wav", 1.0, 3.0},
    {"Comodín.wav", 0.5, 2.0},   {"Pal16.wav", 0.8, 3.0},  {"Pleno.wav", 0.8, 2.5},
    {"Extra.wav", 0.4, 1.5},     {"Til200.wav", 1.0, 3.5}, {"Conseg.wav", 2.0, 6.0},
    {"Diploma.wav", 2.0, 6.0},
};

constexpr double kLleno = 32767.0;

int Pico(const std::vector<std::int16_t>& m, std::size_t desde, std::size_t hasta) {
    int pico = 0;
    for (std::size_t i = desde; i < std::min(hasta, m.size()); ++i)
        pico = std::max(pico, std::abs(static_cast<int>(m[i])));
    return pico;
}

TEST(SonidosTest, SonPcmDe16BitsYDuranLoQueSuMomento) {
    for (const Sonido& s : kSonidos) {
        SCOPED_TRACE(s.nombre);
        const lector::Wav w = lector::LeerWav(lector::Leer(s.nombre));
        EXPECT_EQ(w.formato, 1) << "PCM";
        EXPECT_EQ(w.bits, 16);
        EXPECT_EQ(w.canales, 1);
        ASSERT_GT(w.muestrasPorSegundo, 0);
        const double segundos = static_cast<double>(w.muestras.size()) / w.muestrasPorSegundo;
        EXPECT_GE(segundos, s.minimo);
        EXPECT_LE(segundos, s.maximo);
    }
}

TEST(SonidosTest, SuenanPorDebajoDeLaEscalaYSinChasquidos) {
    for (const Sonido& s : kSonidos) {
        SCOPED_TRACE(s.nombre);
        const lector::Wav w = lector::LeerWav(lector::Leer(s.nombre));
        ASSERT_GT(w.muestras.size(), 1000u);
        const int pico = Pico(w.muestras, 0, w.muestras.size());
        EXPECT_GT(pico, 0.3 * kLleno) << "audible";
        EXPECT_LT(pico, 0.95 * kLleno) << "headroom below full scale";
        double energia = 0;
        for (std::int16_t m : w.muestras) energia += static_cast<double>(m) * m;
        EXPECT_GT(std::sqrt(energia / static_cast<double>(w.muestras.size())), 0.03 * kLleno)
            << "not nearly silent";
        // The first and last millisecond fade from and to silence.
        const std::size_t ms = static_cast<std::size_t>(w.muestrasPorSegundo / 1000);
        EXPECT_LT(std::abs(static_cast<int>(w.muestras.front())), 0.01 * kLleno);
        EXPECT_LT(std::abs(static_cast<int>(w.muestras.back())), 0.01 * kLleno);
        EXPECT_LT(Pico(w.muestras, w.muestras.size() - ms, w.muestras.size()), 0.05 * kLleno);
    }
}

TEST(SonidosTest, LaPrisaDejaOirSuPrimerPitidoEnUnaDecimaDeSegundo) {
    // The hurry sound is started again at every tick of the word clock, ten times a second:
    // its first beep ends inside the first tenth, so the restarts still beep.
    const lector::Wav w = lector::LeerWav(lector::Leer("Prisa.wav"));
    const std::size_t decima = static_cast<std::size_t>(w.muestrasPorSegundo / 10);
    EXPECT_GT(Pico(w.muestras, 0, decima * 7 / 10), 0.3 * kLleno);
    EXPECT_LT(Pico(w.muestras, decima * 8 / 10, decima), 0.01 * kLleno);
}

}  // namespace
