#include "game/Juego.h"
#include "game/Textos.h"
#include "game/Tiluk.h"

namespace juego {

void Tiluk::mnuNormas_Click() {
    p_.frmNormas.ShowModal();
}

void Tiluk::mnuAcerca_Click() {
    p_.frmAcerca.ShowModal();
}

// The page opens in the desktop's browser, beside the game, which goes on as it was.
void Tiluk::cmdDravolinta_Click() {
    servicios.web.navigate(DireccionWeb);
}

}  // namespace juego
