#pragma once

#include <cstdint>

#include "records/Registros.h"

// The rules by which records move in their files. Each moves whole records through the file's
// buffer, writes the records first and the count last, and never shortens a file. Every
// function stops at the first step that fails and returns false; what it wrote before stays.

namespace registros {

// Appending a saved game, after its count c was read: the buffer is written as record
// `último` (c + 1) of "Guardar.rnd", then `último` to "Ultimo.dat".
bool AñadirGuardada(const RegGuardada& búfer, std::int16_t último);

// Deleting saved game s of c: records s + 1 to c move down one slot, in that order, then
// c - 1 is written to "Ultimo.dat". Slot c keeps its old content. The moved file replaces the
// old one whole, and a failed count puts the old file back, so no saved game is lost.
bool QuitarGuardada(RegGuardada& búfer, std::int16_t s, std::int16_t c);

// Adding a finished game at the top of "Part.rnd": with the count c of "UltPart.dat" (held
// to the records the file has), records c down to 1 move up one slot, the count becomes
// c + 1 up to 10 and is written, then `nueva` goes into the buffer and is written as record 1.
// `UltPart` is left holding the count as read and then raised.
bool AñadirÚltimaArriba(RegÚltima& búfer, const RegÚltima& nueva, std::int16_t& UltPart);

}  // namespace registros
