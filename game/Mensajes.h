#pragma once

#include "game/Frases.h"

// The game's messages as data: the status line under the board, the congratulations line and
// the warnings of the save and resume dialogs. A message said to the players has its two forms
// side by side, to one player and to several; "{clave}" is the key word as shown, with its
// gloss.

namespace juego {

// The status line.
namespace estado {
extern const char16_t* const kBien;
extern const char16_t* const kMal;
extern const char16_t* const kRepetida;
extern const char16_t* const kPalabraAcertada;
extern const char16_t* const kPrisa;
extern const char16_t* const kTiempoAgotado;
extern const char16_t* const kPartidaGuardada;
extern const char16_t* const kComodínPalabra16;
extern const char16_t* const kComodín200;
extern const Gemelas kUsaComodín;
extern const Gemelas kCaída;
extern const Gemelas kEnfado;
extern const Gemelas kPartidaGanada;
extern const Gemelas kPrimerPleno;
extern const Gemelas kOtroPleno;
extern const Gemelas kComodínExtra;
extern const Gemelas kOtroComodínExtra;
}  // namespace estado

// The congratulations screen's line.
extern const Gemelas kConseguido;

// The warnings of the save and resume dialogs, and the resume dialog's titles.
namespace aviso {
extern const char16_t* const kEscribirContraseña;
extern const char16_t* const kRepetirContraseña;
extern const char16_t* const kContraseñasDistintas;
extern const char16_t* const kPartidaDañada;
extern const char16_t* const kEscribeContraseña;
extern const char16_t* const kContraseñaIncorrecta;
extern const char16_t* const kTítuloReanudar;
extern const char16_t* const kTítuloContraseña;
}  // namespace aviso

}  // namespace juego
