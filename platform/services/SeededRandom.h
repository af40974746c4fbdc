#pragma once

#include <random>

#include "platform/services/Services.h"

namespace plataforma {

// The program's generator: a Mersenne twister seeded from the clock value's bits.
class SeededRandom : public Random {
  public:
    void randomize(double seed) override;
    double next(DrawPurpose purpose) override;

  private:
    std::mt19937_64 engine_{0};
};

}  // namespace plataforma
