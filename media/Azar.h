#pragma once

#include <cstdint>

namespace medios {

// A small deterministic random source (xorshift), so every run draws the same art and sound.
class Azar {
  public:
    explicit Azar(std::uint64_t semilla)
        : s_(semilla * 0x9E3779B97F4A7C15ULL + 0x2545F4914F6CDD1DULL) {
        if (s_ == 0) s_ = 1;
    }

    std::uint64_t Siguiente() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 7;
        s_ ^= s_ << 17;
        return s_;
    }

    // Uniform in [0, 1).
    double Uno() { return static_cast<double>(Siguiente() >> 11) / 9007199254740992.0; }

    // Uniform in [a, b).
    double Entre(double a, double b) { return a + (b - a) * Uno(); }

    // Uniform integer in [a, b].
    int Entero(int a, int b) { return a + static_cast<int>(Uno() * (b - a + 1)); }

  private:
    std::uint64_t s_;
};

}  // namespace medios
