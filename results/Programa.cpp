/*
 * Builds the game and each results screen with a reference back to the whole program. It answers
 * the game's requests through the private base by showing each screen modally, or by unloading the
 * save screen.
 */
#include "results/Programa.h"

Programa::Programa(plataforma::Services& s)
    : Juego(s, *this),
      frmGuardar(*this),
      frmReanudar(*this),
      frmFecha(*this),
      frmDiploma(*this),
      frmCuadro(*this),
      frmÚltimas(*this) {}

void Programa::MostrarGuardar() {
    frmGuardar.ShowModal();
}

void Programa::CerrarGuardar() {
    frmGuardar.Unload();
}

void Programa::MostrarReanudar() {
    frmReanudar.ShowModal();
}

void Programa::MostrarÚltimas() {
    frmÚltimas.ShowModal();
}

void Programa::MostrarCuadro() {
    frmCuadro.ShowModal();
}

void Programa::MostrarEnhorabuena() {
    frmFecha.ShowModal();
}
