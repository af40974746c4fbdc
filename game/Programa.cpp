#include "game/Programa.h"

namespace {

// The word stores draw with the program's services and keep an assigned position while the
// main window resumes a saved game.
vocabulario::Carga CargaDePalabras(Programa& p) {
    return {p.servicios, [&p] { return p.Tiluk.fReanudar; }};
}

}  // namespace

Programa::Programa(plataforma::Services& s)
    : servicios(s),
      Tiluk(*this),
      frmPresenta(*this),
      frmNivel(*this),
      frmPuntos(*this),
      frmNombre(*this),
      frmNormas(*this),
      frmAcerca(*this),
      frmCastellano(CargaDePalabras(*this)),
      frmInglés(CargaDePalabras(*this)),
      frmGuardar(*this),
      frmReanudar(*this),
      frmFecha(*this),
      frmDiploma(*this),
      frmCuadro(*this),
      frmÚltimas(*this) {}

void Programa::Iniciar() {
    Tiluk.Load();
}
