#pragma once

#include <QString>
#include <cstdint>

#include "records/Archivos.h"
#include "records/Modos.h"
#include "records/Registros.h"

// The rules by which records move in their files. Each reads the record file and its count
// as one list (ListaContada.h), makes the new file in memory, trimmed to its live records,
// and puts it in place with its new count as one change (Cambio.h): a failure or a crash at
// any step leaves the old list or the new one, never a mix. Each returns false when the
// files could not be read or the change could not be made.

namespace registros {

// Appending a saved game after the live ones; `último` becomes their new number.
bool AñadirGuardada(const RegGuardada& búfer, std::int16_t& último);

// Deleting saved game s of the c listed: the games after it move down one place. Refused
// when the file no longer holds c live games.
bool QuitarGuardada(std::int16_t s, std::int16_t c);

// Adding a finished game at the top of "Part.rnd": the list keeps the ten newest. `UltPart`
// is left holding the live count as read, then raised up to 10; the buffer holds the new game.
bool AñadirÚltimaArriba(RegÚltima& búfer, const RegÚltima& nueva, std::int16_t& UltPart);

// Ranking a won game's place into a board, below every place with as many tiluks or more.
// The scan from the last place up reads each place into R and its tiluks into `puntosCua`,
// and stops at the first place `Posición` with at least the new score (0 when none). A full
// board whose tenth place has at least that changes nothing. Otherwise the place goes in,
// N becomes the board's places, and R holds the new place.
bool ClasificarEnCuadro(const ArchivosDeModo& archivos, RegCuadro& R, const RegCuadro& lugar,
                        std::int16_t& N, std::int16_t& Posición, std::int16_t& puntosCua);

// Blanking a board: places 1 to 10 become blanks, the count 0, and R blank; slots after
// the tenth are kept as they were.
bool RestablecerCuadro(const ArchivosDeModo& archivos, RegCuadro& R);

// Storing a place in slot k of a board file, whatever lies there, as the write test does;
// the file grows with zero bytes up to it.
bool EscribirRanura(const QString& archivo, int k, const RegCuadro& r);

}  // namespace registros
