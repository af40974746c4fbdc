#include "platform/services/SeededRandom.h"

#include <bit>
#include <cstdint>

namespace plataforma {

void SeededRandom::randomize(double seed) {
    // The clock value is mixed into the state rather than replacing it, so two reseeds within
    // the same clock reading still lead to fresh draws.
    engine_.seed(std::bit_cast<std::uint64_t>(seed) ^ (engine_() * 0x9E3779B97F4A7C15ULL));
}

double SeededRandom::next(DrawPurpose) {
    // 53 random bits give every double of [0, 1) on an even grid.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace plataforma
