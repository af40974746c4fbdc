#include "game/Programa.h"
#include "game/Tiluk.h"

// The menu entries that show the last games and the honour boards. Each board entry names
// its mode first: the board shown is that of `ModoHonor`.

namespace juego {

void Tiluk::mnuÚltimas_Click() {
    p_.frmÚltimas.ShowModal();
}

void Tiluk::mnuCasteInglésHonor_Click() {
    ModoHonor = 1;
    p_.frmCuadro.ShowModal();
}

void Tiluk::mnuInglésCasteHonor_Click() {
    ModoHonor = 2;
    p_.frmCuadro.ShowModal();
}

void Tiluk::mnuCasteHonor_Click() {
    ModoHonor = 3;
    p_.frmCuadro.ShowModal();
}

void Tiluk::mnuInglésHonor_Click() {
    ModoHonor = 4;
    p_.frmCuadro.ShowModal();
}

void Tiluk::mnuCasteoInglésHonor_Click() {
    ModoHonor = 5;
    p_.frmCuadro.ShowModal();
}

}  // namespace juego
