#pragma once

#include <cstdint>

#include "records/Registros.h"

namespace registros {

// A saved game read back as the numbers the game holds.
struct PartidaLeída {
    std::int32_t NúmPalabra = 0;
    std::int32_t Modo = 0;
    std::int32_t Alter = 0;
    std::int32_t Tiempo = 0;
    std::int32_t puntos = 0;
    std::int32_t plenos = 0;
    std::int32_t comodines = 0;
    std::int32_t Aleator = 0;
    std::int32_t Alea = 0;
};
PartidaLeída LeerNúmeros(const RegGuardada& r);

// Whether a saved game can be played again: every number field holds a number in the form the
// game writes (blanks, an optional sign, digits, blanks), every figure lies where a game can
// have put it (word 3-30, mode 1-5, time 1-4 or 60, language step 0-2 and 1-2 in mode 5,
// 0-450 tiluks, fewer plenos than the word, 0-10 wildcards), the word position that the mode
// needs at that word is 1-4000, and the password holds only characters a player can type.
// A damaged or hand-edited record fails.
bool PartidaJugable(const RegGuardada& r);

// A saved word position as a word store takes it: 0 (no word of that language drawn yet) for
// a value no store can hold. Only the position the mode does not need can be such.
std::int16_t PosiciónGuardada(std::int32_t posición);

}  // namespace registros
