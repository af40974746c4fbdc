#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "records/Modos.h"

namespace resultados {

// One mode's row of the honour boards, as the board and the ranking use it: the mode, its
// board and count files with its buffer, and the screen's count variable for that mode.
struct FilaCuadro {
    int modo;
    const registros::ArchivosDeModo& archivos;
    std::int16_t& cuenta;
};

// The count variables of the five boards, as the board and the congratulations screen keep them.
struct CuentasCuadros {
    // Modes 1-5 in their order: UltCeI, UltIyC, UltCas, UltIng, UltCoI.
    std::array<std::int16_t, 5> Ult{};

    // The row of the mode numbered `modo`, with its count variable; nothing outside 1-5.
    std::optional<FilaCuadro> DelModo(int modo) {
        const registros::ArchivosDeModo* archivos = registros::ArchivosDelModo(modo);
        if (!archivos) return std::nullopt;
        return FilaCuadro{modo, *archivos, Ult.at(static_cast<std::size_t>(modo - 1))};
    }
};

// A board holds ten places; whatever a count says beyond that is never listed.
inline constexpr std::int16_t kPlazas = 10;

}  // namespace resultados
