#pragma once

#include "game/Juego.h"
#include "game/PantallasResultados.h"
#include "platform/services/Services.h"
#include "results/frmCuadro.h"
#include "results/frmDiploma.h"
#include "results/frmFecha.h"
#include "results/frmGuardar.h"
#include "results/frmReanudar.h"
#include "results/frmÚltimas.h"

// The whole program: the game, and above it the screens of saved games and results, which
// it reaches through `juego::PantallasResultados`.
class Programa final : private juego::PantallasResultados, public Juego {
  public:
    explicit Programa(plataforma::Services& servicios);

    resultados::frmGuardar frmGuardar;
    resultados::frmReanudar frmReanudar;
    resultados::frmFecha frmFecha;
    resultados::frmDiploma frmDiploma;
    resultados::frmCuadro frmCuadro;
    resultados::frmÚltimas frmÚltimas;

  private:
    void MostrarGuardar() override;
    void CerrarGuardar() override;
    void MostrarReanudar() override;
    void MostrarÚltimas() override;
    void MostrarCuadro() override;
    void MostrarEnhorabuena() override;
};
