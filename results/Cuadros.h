#pragma once

#include <cstdint>

#include "records/Archivos.h"

namespace resultados {

// One mode's row of the honour boards, as the board and the ranking use it: the mode, its
// board and count files with its buffer, and the screen's count variable for that mode.
struct FilaCuadro {
    int modo;
    const registros::ArchivosDeModo& archivos;
    std::int16_t& cuenta;
};

// A board holds ten places; whatever a count says beyond that is never listed.
inline constexpr std::int16_t kPlazas = 10;

}  // namespace resultados
