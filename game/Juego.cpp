#include "game/Juego.h"

namespace {

// The word stores draw with the program's services and keep an assigned position while the
// main window resumes a saved game.
vocabulario::Carga CargaDePalabras(Juego& j) {
    return {j.servicios, [&j] { return j.Tiluk.fReanudar; }};
}

}  // namespace

Juego::Juego(plataforma::Services& s, juego::PantallasResultados& resultados)
    : servicios(s),
      Resultados(resultados),
      Tiluk(*this),
      frmPresenta(*this),
      frmNivel(*this),
      frmPuntos(*this),
      frmNombre(*this),
      frmNormas(*this),
      frmAcerca(*this),
      frmCastellano(CargaDePalabras(*this)),
      frmInglés(CargaDePalabras(*this)) {}

void Juego::Iniciar() {
    Tiluk.Load();
}
