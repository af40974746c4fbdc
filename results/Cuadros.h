#pragma once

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
    std::int16_t UltCeI = 0, UltIyC = 0, UltCas = 0, UltIng = 0, UltCoI = 0;

    // The row of the mode numbered `modo`, with its count variable; nothing outside 1-5.
    std::optional<FilaCuadro> DelModo(int modo) {
        const registros::ArchivosDeModo* archivos = registros::ArchivosDelModo(modo);
        if (!archivos) return std::nullopt;
        std::int16_t* cuentas[] = {&UltCeI, &UltIyC, &UltCas, &UltIng, &UltCoI};
        return FilaCuadro{modo, *archivos, *cuentas[modo - 1]};
    }
};

// A board holds ten places; whatever a count says beyond that is never listed.
inline constexpr std::int16_t kPlazas = 10;

}  // namespace resultados
