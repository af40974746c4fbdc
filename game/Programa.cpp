#include "game/Programa.h"

Programa::Programa(plataforma::Services& s) : servicios(s), Tiluk(*this), frmPresenta(*this) {}

void Programa::Iniciar() {
    Tiluk.Load();
}
