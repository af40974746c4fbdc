#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace prueba {

// Counts where a byte string lies in this process's own writable memory (every read-write
// mapping: heap, stacks, data), read through /proc/self/mem. The string is given masked, each
// byte XORed with `máscara`, and is compared byte by byte, so the search never makes a whole
// copy of it that it would then find.
int VecesEnMemoria(std::span<const std::uint8_t> enmascarada, std::uint8_t máscara);

}  // namespace prueba
