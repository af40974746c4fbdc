#include "platform/services/SeededRandom.h"

#include <bit>
#include <cstdint>

namespace plataforma {

void SeededRandom::randomize(double seed) {
    engine_.seed(std::bit_cast<std::uint64_t>(seed));
}

double SeededRandom::next() {
    // 53 random bits give every double of [0, 1) on an even grid.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

}  // namespace plataforma
