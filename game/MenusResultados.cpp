#include "game/Juego.h"
#include "game/Tiluk.h"

// The menu entries that show the last games and the honour boards. Each board entry names
// its mode first: the board shown is that of `ModoHonor`.

namespace juego {

void Tiluk::mnuÚltimas_Click() {
    p_.Resultados.MostrarÚltimas();
}

void Tiluk::MostrarCuadro(int modo) {
    ModoHonor = static_cast<std::int16_t>(modo);
    p_.Resultados.MostrarCuadro();
}

}  // namespace juego
