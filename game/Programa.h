#pragma once

#include "game/Tiluk.h"
#include "game/frmPresenta.h"
#include "platform/services/Services.h"

// The whole program: every screen once, reaching the others by name.
class Programa {
  public:
    explicit Programa(plataforma::Services& servicios);

    // Start-up: the main window loads, which shows the splash.
    void Iniciar();

    plataforma::Services& servicios;
    juego::Tiluk Tiluk;
    juego::frmPresenta frmPresenta;
};
