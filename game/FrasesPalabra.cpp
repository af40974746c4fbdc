/*
 * Holds, as data, the lines Tiluk speaks before each word, each given twice: the first form speaks
 * to one player, the second to several. Lines tied to one number sit in kFijas and kRachas, and
 * general lines sit in kTabla. Lines chosen by a count sit in range tables whose rows run from a
 * low to a high bound, with kSinFondo and kSinLímite leaving one side open. Braced names such as
 * {nombre} are places for values. Where one follows a word with no blank, as in PALABRA{palabra},
 * the value must bring its own leading blank.
 */
#include "game/Frases.h"

// What Tiluk says at the start of every word: to one player, then to several.

namespace juego::palabra {

// clang-format off
const char16_t* const kSaludoReanudar = u"BUENO, A CONTINUAR LA PARTIDA, {nombre}.";

// Each row gives one number as both bounds. The counts in the text fit a game of 30 words: at 27,
// words 27 to 30 are four more, and at 26 they are five. The row at 15 promises the wildcard that
// estado::kComodínPalabra16 grants on reaching word 16.
const std::array<Tramo, 7> kFijas = {{
    {1, 1, {u"¡HOLA! EMPECEMOS LA PARTIDA.", u"¡HOLA! EMPECEMOS LA PARTIDA."}},
    {30, 30, {u"¡RELÁJATE, {nombre}, QUE LA PARTIDA ES TUYA!", u"¡RELAJAOS, {nombre}, QUE LA PARTIDA ES VUESTRA!"}},
    {29, 29, {u"{nombre}, TIENES LA PARTIDA EN EL BOTE.", u"{nombre}, TENÉIS LA PARTIDA EN EL BOTE."}},
    {28, 28, {u"¡ESTÁS A PUNTO DE LLEGAR AL FINAL!", u"¡ESTÁIS A PUNTO DE LLEGAR AL FINAL!"}},
    {27, 27, {u"¡SÓLO 4 PALABRAS MÁS Y EL PREMIO ES TUYO, VALIENTE!", u"¡SÓLO 4 PALABRAS MÁS Y EL PREMIO ES VUESTRO, VALIENTES!"}},
    {26, 26, {u"¡ÁNIMO, QUE SÓLO TE QUEDAN 5 PALABRAS!", u"¡ÁNIMO, QUE SÓLO OS QUEDAN 5 PALABRAS!"}},
    {15, 15, {u"SI ACIERTAS ESTA PALABRA, ¡COMODÍN EXTRA!", u"SI ACERTÁIS ESTA PALABRA, ¡COMODÍN EXTRA!"}},
}};

// By their text, the key is one past a run of words all won as plenos: at 3, two words and two
// plenos. At 4 there are three plenos, which is also when the rules give an extra wildcard for
// every 3 plenos.
const std::array<Tramo, 4> kRachas = {{
    {2, 2, {u"¡TOMA YA, UN PLENO PARA EMPEZAR!", u"¡TOMA YA, UN PLENO PARA EMPEZAR!"}},
    {3, 3, {u"DOS PALABRAS, DOS PLENOS; ASÍ DA GUSTO.", u"DOS PALABRAS, DOS PLENOS; ASÍ DA GUSTO."}},
    {4, 4, {u"¡MUY BIEN, {nombre}, TRES PALABRAS, TRES PLENOS Y COMODÍN EXTRA!", u"¡MUY BIEN, {nombre}, TRES PALABRAS, TRES PLENOS Y COMODÍN EXTRA!"}},
    {5, 5, {u"¡ESTO ES INCREÍBLE, VAS A PLENO POR PALABRA!", u"¡ESTO ES INCREÍBLE, VAIS A PLENO POR PALABRA!"}},
}};

const Gemelas kRachaLarga = {u"{acertadas} PALABRAS,{plenos} PLENOS... NO HAY QUIEN TE PARE, {nombre}. ¡EL MUNDO ES TUYO!", u"{acertadas} PALABRAS,{plenos} PLENOS... NO HAY QUIEN OS PARE, {nombre}. ¡EL MUNDO ES VUESTRO!"};

// These hints take no values and read the same to one player or several, so each is a single
// string.
const char16_t* const kPistaEñe = u"ESTA PALABRA TIENE UNA LETRA MUY ESPECIAL.";
const char16_t* const kPistaZeta = u"EN ÉSTA HAY UNA LETRA QUE SIEMPRE VA LA ÚLTIMA.";
const char16_t* const kPistaUveDoble = u"ESTA PALABRA TIENE UNA LETRA MUY CORRIENTE EN INGLÉS.";
const char16_t* const kPistaUnaVocal = u"SÓLO HAY UNA VOCAL EN ESTA PALABRA.";
const char16_t* const kPistaCuatroIguales = u"ESTA PALABRA TIENE CUATRO IGUALITAS.";
const char16_t* const kPistaTresIguales = u"ESTA PALABRA TIENE TRES IGUALITAS.";
const char16_t* const kPistaDoble = u"VAMOS A VER... ÉSTA TIENE UNA DOBLE.";
const char16_t* const kPistaPrimeraYÚltima = u"VAMOS A VER... ¡LA PRIMERA Y LA ÚLTIMA SON IGUALES!";
const char16_t* const kPistaSegundaYPenúltima = u"VAMOS A VER... ¡LA SEGUNDA Y LA PENÚLTIMA SON IGUALES!";

// Rows left empty hold no text; the comment on each names a topic that a range table below gives
// lines for. The rows about the second or penultimate letter put that letter in through {segunda}
// or {penúltima}.
const std::array<Gemelas, 23> kTabla = {{
    {u"HOY, {día}, LO VAS A CONSEGUIR, {nombre}.", u"HOY, {día}, LO VAIS A CONSEGUIR, {nombre}."},
    {u"¡A POR LA PALABRA{palabra}!", u"¡A POR LA PALABRA{palabra}!"},
    {u"¡ÉSTA HUELE A PLENO, {nombre}!", u"¡ÉSTA HUELE A PLENO, {nombre}!"},
    {u"VAMOS CON LA PALABRA{palabra}, {nombre}.", u"VAMOS CON LA PALABRA{palabra}, {nombre}."},
    {u"¡VE CON CUIDADO!", u"¡ID CON CUIDADO!"},
    {u"¡HALA, UNA DE{letras} LETRAS, {nombre}!", u"¡HALA, UNA DE{letras} LETRAS, {nombre}!"},
    {u"¡TIENES QUE SUPERAR EL NIVEL{nivel}!", u"¡TENÉIS QUE SUPERAR EL NIVEL{nivel}!"},
    {u"¡VAMOS, QUE SEGURO QUE ÉSTA ES FACILITA!", u"¡VAMOS, QUE SEGURO QUE ÉSTA ES FACILITA!"},
    {u"VAMOS A VER... LA SEGUNDA ES UNA {segunda}.", u"VAMOS A VER... LA SEGUNDA ES UNA {segunda}."},
    {u"VAMOS A VER... LA PENÚLTIMA ES UNA {penúltima}.", u"VAMOS A VER... LA PENÚLTIMA ES UNA {penúltima}."},
    {u"VAMOS A VER... LO SIENTO, NO HAY PISTAS.", u"VAMOS A VER... LO SIENTO, NO HAY PISTAS."},
    {},  // the wildcard reminder
    {u"BUENO, A VER ÉSTA DE{letras} LETRAS, {nombre}.", u"BUENO, A VER ÉSTA DE{letras} LETRAS, {nombre}."},
    {},  // the pleno promise
    {},  // the pleno count
    {},  // the tiluks count
    {},  // the progress line
    {},  // the letter tip
    {u"NO HAY PALABRA QUE SE TE RESISTA, {nombre}.", u"NO HAY PALABRA QUE SE OS RESISTA, {nombre}."},
    {u"BUENO, A VER ESTA PALABRA.", u"BUENO, A VER ESTA PALABRA."},
    {u"TEN CUIDADO CON ESTA PALABRA.", u"TENED CUIDADO CON ESTA PALABRA."},
    {u"ÉSTA TIENE PINTA DE SER FACILITA.", u"ÉSTA TIENE PINTA DE SER FACILITA."},
    {},  // the wildcard advice
}};

// The rows cover every wildcard count with no gap: zero or less, one, two to four, and five up.
// Only the last two put the count in.
const std::array<Tramo, 4> kRecordatorioComodines = {{
    {kSinFondo, 0, {u"TE RECUERDO QUE NO TIENES COMODINES.", u"OS RECUERDO QUE NO TENÉIS COMODINES."}},
    {1, 1, {u"TE RECUERDO QUE SÓLO TIENES UN COMODÍN.", u"OS RECUERDO QUE SÓLO TENÉIS UN COMODÍN."}},
    {2, 4, {u"TE RECUERDO QUE TIENES{comodines} COMODINES.", u"OS RECUERDO QUE TENÉIS{comodines} COMODINES."}},
    {5, kSinLímite, {u"¡QUÉ PASADA, TIENES{comodines} COMODINES! ÚSALOS PARA CONSEGUIR PLENOS.", u"¡QUÉ PASADA, TENÉIS{comodines} COMODINES! USADLOS PARA CONSEGUIR PLENOS."}},
}};

const Gemelas kPromesaPlenoExtra = {u"¡UN PLENO MÁS Y COMODÍN EXTRA, {nombre}!", u"¡UN PLENO MÁS Y COMODÍN EXTRA, {nombre}!"};
const Gemelas kPromesaPaciencia = {u"CON PACIENCIA Y TESÓN, LO CONSEGUIRÁS.", u"CON PACIENCIA Y TESÓN, LO CONSEGUIRÉIS."};

// Bounds run zero or less, 1 to 3, 4 to 5, 6 to 7 and 8 up, with no gap or overlap. Only the rows
// from 6 up put the count in.
const std::array<Tramo, 5> kCuentaPlenos = {{
    {kSinFondo, 0, {u"¡HAY QUE CONSEGUIR PLENOS, {nombre}!", u"¡HAY QUE CONSEGUIR PLENOS, {nombre}!"}},
    {1, 3, {u"¡PROCURA CONSEGUIR MÁS PLENOS!", u"¡PROCURAD CONSEGUIR MÁS PLENOS!"}},
    {4, 5, {u"¡A POR ALGÚN PLENO MÁS, {nombre}!", u"¡A POR ALGÚN PLENO MÁS, {nombre}!"}},
    {6, 7, {u"¡ESTUPENDO, YA LLEVAS{plenos} PLENOS!", u"¡ESTUPENDO, YA LLEVÁIS{plenos} PLENOS!"}},
    {8, kSinLímite, {u"¡ERES GENIAL, {nombre}, YA LLEVAS{plenos} PLENOS!", u"¡SOIS GENIALES, {nombre}, YA LLEVÁIS{plenos} PLENOS!"}},
}};

// Rows go from the highest range down, unlike the other tables. Since 186 up, 101 to 185 and 100
// down don't overlap, each total still falls in exactly one row.
const std::array<Tramo, 3> kCuentaTiluks = {{
    {186, kSinLímite, {u"¡MAGNÍFICO, YA LLEVAS{tiluks} TILUKS!", u"¡MAGNÍFICO, YA LLEVÁIS{tiluks} TILUKS!"}},
    {101, 185, {u"¡MUY BIEN, YA LLEVAS{tiluks} TILUKS!", u"¡MUY BIEN, YA LLEVÁIS{tiluks} TILUKS!"}},
    {kSinFondo, 100, {u"BUENO, YA LLEVAS{tiluks} TILUKS.", u"BUENO, YA LLEVÁIS{tiluks} TILUKS."}},
}};

// For a count of 7, the second row applies, with the 7 put in right after ACERTADO.
const std::array<Tramo, 4> kProgreso = {{
    {kSinFondo, 2, {u"BUENO, NO ESTÁ MAL PARA EMPEZAR, {nombre}.", u"BUENO, NO ESTÁ MAL PARA EMPEZAR, {nombre}."}},
    {3, 10, {u"BUENO, YA HAS ACERTADO{acertadas} PALABRAS.", u"BUENO, YA HABÉIS ACERTADO{acertadas} PALABRAS."}},
    {11, 19, {u"¡MUY BIEN, YA HAS ACERTADO{acertadas} PALABRAS!", u"¡MUY BIEN, YA HABÉIS ACERTADO{acertadas} PALABRAS!"}},
    {20, kSinLímite, {u"¡EXCELENTE, YA HAS ACERTADO{acertadas} PALABRAS!", u"¡EXCELENTE, YA HABÉIS ACERTADO{acertadas} PALABRAS!"}},
}};

// Up to 5 gives a saying with no letter, 6 to 7 names the third letter, and 8 up names the fourth.
const std::array<Tramo, 3> kLetraPista = {{
    {kSinFondo, 5, {u"QUIEN LA SIGUE LA CONSIGUE.", u"QUIEN LA SIGUE LA CONSIGUE."}},
    {6, 7, {u"VAMOS A VER... LA TERCERA ES UNA {tercera}.", u"VAMOS A VER... LA TERCERA ES UNA {tercera}."}},
    {8, kSinLímite, {u"VAMOS A VER... LA CUARTA ES UNA {cuarta}.", u"VAMOS A VER... LA CUARTA ES UNA {cuarta}."}},
}};

const std::array<Tramo, 3> kConsejoComodines = {{
    {kSinFondo, 0, {u"NO TIENES COMODINES. MAL ASUNTO.", u"NO TENÉIS COMODINES. MAL ASUNTO."}},
    {1, 1, {u"UTILIZA BIEN EL COMODÍN QUE TE QUEDA.", u"UTILIZAD BIEN EL COMODÍN QUE OS QUEDA."}},
    {2, kSinLímite, {u"A VECES ES BUENO USAR COMODINES PARA CONSEGUIR PLENOS.", u"A VECES ES BUENO USAR COMODINES PARA CONSEGUIR PLENOS."}},
}};
// clang-format on

}  // namespace juego::palabra
