#pragma once

#include "game/Tiluk.h"
#include "game/frmAcerca.h"
#include "game/frmNivel.h"
#include "game/frmNombre.h"
#include "game/frmNormas.h"
#include "game/frmPresenta.h"
#include "game/frmPuntos.h"
#include "platform/services/Services.h"
#include "records/Registros.h"
#include "results/frmCuadro.h"
#include "results/frmDiploma.h"
#include "results/frmFecha.h"
#include "results/frmGuardar.h"
#include "results/frmReanudar.h"
#include "results/frmÚltimas.h"
#include "vocabulary/frmCastellano.h"
#include "vocabulary/frmInglés.h"

// The whole program: every screen once, reaching the others by name.
class Programa {
  public:
    explicit Programa(plataforma::Services& servicios);

    // Start-up: the main window loads, which shows the splash.
    void Iniciar();

    plataforma::Services& servicios;
    juego::Tiluk Tiluk;
    juego::frmPresenta frmPresenta;
    juego::frmNivel frmNivel;
    juego::frmPuntos frmPuntos;
    juego::frmNombre frmNombre;
    juego::frmNormas frmNormas;
    juego::frmAcerca frmAcerca;
    vocabulario::frmCastellano frmCastellano;
    vocabulario::frmInglés frmInglés;
    resultados::frmGuardar frmGuardar;
    resultados::frmReanudar frmReanudar;
    resultados::frmFecha frmFecha;
    resultados::frmDiploma frmDiploma;
    resultados::frmCuadro frmCuadro;
    resultados::frmÚltimas frmÚltimas;
    // The record buffers of the data files, zero bytes until first used.
    registros::Búferes Búferes;
};
