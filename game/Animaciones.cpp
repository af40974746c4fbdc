#include "game/Tiluk.h"

// Tiluk's animations. The frames of the jump, the anguish and the fall come with the
// animations themselves; until then each chain stops at its first step.

namespace juego {

void Tiluk::IniciarSalto() {}

void Tiluk::AngustiaTiluk1_Timer() {
    AngustiaTiluk1.Enabled = false;
}

void Tiluk::CaídaTiluk1_Timer() {
    CaídaTiluk1.Enabled = false;
}

}  // namespace juego
