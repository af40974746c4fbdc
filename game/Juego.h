#pragma once

#include "game/PantallasResultados.h"
#include "game/Tiluk.h"
#include "game/frmAcerca.h"
#include "game/frmNivel.h"
#include "game/frmNombre.h"
#include "game/frmNormas.h"
#include "game/frmPresenta.h"
#include "game/frmPuntos.h"
#include "platform/services/Services.h"
#include "records/Registros.h"
#include "vocabulary/frmCastellano.h"
#include "vocabulary/frmInglés.h"

// The game: every screen of play once, reaching the others by name, and the word stores and
// record buffers they share. The screens of saved games and results are reached through
// `Resultados`, handed in from above.
class Juego {
  public:
    Juego(plataforma::Services& servicios, juego::PantallasResultados& resultados);

    // Start-up: the main window loads, which shows the splash.
    void Iniciar();

    plataforma::Services& servicios;
    juego::PantallasResultados& Resultados;
    juego::Tiluk Tiluk;
    juego::frmPresenta frmPresenta;
    juego::frmNivel frmNivel;
    juego::frmPuntos frmPuntos;
    juego::frmNombre frmNombre;
    juego::frmNormas frmNormas;
    juego::frmAcerca frmAcerca;
    vocabulario::frmCastellano frmCastellano;
    vocabulario::frmInglés frmInglés;
    // The record buffers of the data files, zero bytes until first used.
    registros::Búferes Búferes;
};
