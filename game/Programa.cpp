#include "game/Programa.h"

Programa::Programa(plataforma::Services& s)
    : servicios(s),
      Tiluk(*this),
      frmPresenta(*this),
      frmNivel(*this),
      frmPuntos(*this),
      frmNombre(*this),
      frmNormas(*this),
      frmAcerca(*this),
      frmCastellano(*this),
      frmInglés(*this),
      frmGuardar(*this),
      frmReanudar(*this),
      frmFecha(*this),
      frmDiploma(*this),
      frmCuadro(*this),
      frmÚltimas(*this) {}

void Programa::Iniciar() {
    Tiluk.Load();
}
