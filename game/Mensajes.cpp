/*
 * Gives each declared message its text. Single strings speak to no one in particular, while each
 * Gemelas pair holds the one-player form first and the several-player form second.
 */
#include "game/Mensajes.h"

namespace juego {

// clang-format off
namespace estado {

const char16_t* const kBien = u"Bien.";
const char16_t* const kMal = u"Mal.";
const char16_t* const kRepetida = u"Repetida.";
// {clave} ends this line, but in kTiempoAgotado, kCaída and kEnfado it runs straight into the next
// sentence, so the value put in must carry its own closing stop.
const char16_t* const kPalabraAcertada = u"Palabra acertada: {clave}";
const char16_t* const kPrisa = u"¡Date prisa!";
const char16_t* const kTiempoAgotado = u"¡TIEMPO! La palabra clave es {clave} Fin de juego.";
const char16_t* const kPartidaGuardada = u"PARTIDA GUARDADA. Fin de juego.";
// These two say which extra-wildcard case of the rules fired: reaching word 16 or passing 200
// tiluks.
const char16_t* const kComodínPalabra16 = u"Has llegado a la palabra 16. Comodín extra.";
const char16_t* const kComodín200 = u"Has superado los 200 tiluks. Comodín extra.";

const Gemelas kUsaComodín = {u"¡Usa un comodín!", u"¡Usad un comodín!"};
const Gemelas kCaída = {u"Has fallado. La palabra clave es {clave} Fin de juego.", u"Habéis fallado. La palabra clave es {clave} Fin de juego."};
const Gemelas kEnfado = {u"La clave es {clave} ¡Vaya, Tiluk se ha enfadado y ya no puedes jugar!", u"La clave es {clave} ¡Vaya, Tiluk se ha enfadado y ya no podéis jugar!"};
const Gemelas kPartidaGanada = {u"¡Enhorabuena, lo has conseguido! ¿Otra partida?", u"¡Enhorabuena, lo habéis conseguido! ¿Otra partida?"};
// The first pleno and the first extra wildcard get their own lines; later ones use the "otro"
// lines.
const Gemelas kPrimerPleno = {u"¡Bien, has conseguido un pleno!", u"¡Bien, habéis conseguido un pleno!"};
const Gemelas kOtroPleno = {u"¡Bien, has conseguido otro pleno!", u"¡Bien, habéis conseguido otro pleno!"};
const Gemelas kComodínExtra = {u"¡Estupendo, has conseguido un comodín extra!", u"¡Estupendo, habéis conseguido un comodín extra!"};
const Gemelas kOtroComodínExtra = {u"¡Estupendo, has conseguido otro comodín extra!", u"¡Estupendo, habéis conseguido otro comodín extra!"};

}  // namespace estado

const Gemelas kConseguido = {u"¡Lo has conseguido!", u"¡Lo habéis conseguido!"};

namespace aviso {

// The first three check a password typed twice. kEscribeContraseña and kContraseñaIncorrecta ask
// for a single one and reject a wrong one.
const char16_t* const kEscribirContraseña = u"Hay que escribir una contraseña.";
const char16_t* const kRepetirContraseña = u"Hay que repetir la contraseña.";
const char16_t* const kContraseñasDistintas = u"Las contraseñas no coinciden.";
const char16_t* const kPartidaDañada = u"La partida guardada está dañada.";
const char16_t* const kEscribeContraseña = u"Escribe la contraseña.";
const char16_t* const kContraseñaIncorrecta = u"La contraseña no es correcta.";
const char16_t* const kTítuloReanudar = u"Reanudar partida";
const char16_t* const kTítuloContraseña = u"Contraseña";

}  // namespace aviso
// clang-format on

}  // namespace juego
