#include "game/Tiluk.h"

// The record of finished games in "Part.rnd" and the write test at word 8. Both come with the
// data files of finished games; until then a finished game is not recorded.

namespace juego {

void Tiluk::GuardarÚltima() {}

void Tiluk::ComprobarEscritura() {}

}  // namespace juego
