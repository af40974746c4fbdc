/*
 * The line tables for the sixth-failure cry and the after-fall remark; each entry holds a form for
 * one player and a form for several. A Tramo table is searched by Buscar, first match first, on
 * the word number, the wildcards left or the fall count. The empty Gemelas in kTabla have null
 * pointers. LíneaAngustia and LíneaCaída replace those slots with a state-chosen line before any
 * text is built.
 */
#include "game/Frases.h"

// What Tiluk cries at the sixth failure and says after a fall: to one player, then to several.

namespace juego {

// clang-format off
namespace angustia {

// These rows cover words 26 to 30. The {quedan} value is 31 minus the word number, so at word 27
// the line names 4 words left.
const std::array<Tramo, 2> kFijas = {{
    {30, 30, {u"¡QUE SÓLO TE QUEDA UNA PALABRAAAAAA...!", u"¡QUE SÓLO OS QUEDA UNA PALABRAAAAAA...!"}},
    {26, 29, {u"¡QUE SÓLO TE QUEDAN{quedan} PALABRAS!", u"¡QUE SÓLO OS QUEDAN{quedan} PALABRAS!"}},
}};

// Slots 3, 6, 8 and 9 (counting from 1) are empty; 3 and 8 come from kComodines, 6 and 9 from
// kCaídas.
const std::array<Gemelas, 16> kTabla = {{
    {u"¡A MÍ NO ME MIRES!", u"¡A MÍ NO ME MIRÉIS!"},
    {u"¡TÚ A LO TUYO!", u"¡VOSOTROS A LO VUESTRO!"},
    {},  // the wildcard cry
    {u"¡QUE ME CAIGO!", u"¡QUE ME CAIGO!"},
    {u"¡QUE ME LA PEGOOOOOO...!", u"¡QUE ME LA PEGOOOOOO...!"},
    {},  // the falls cry
    {u"¡SOCORRO!", u"¡SOCORRO!"},
    {},  // the wildcard cry
    {},  // the falls cry
    {u"¡ESTATE AL LORO!", u"¡ESTAD AL LORO!"},
    {u"¡CONCÉNTRATE!", u"¡CONCENTRAOS!"},
    {u"¡NO TE DESANIMES!", u"¡NO OS DESANIMÉIS!"},
    {u"¡HAY QUE CONSEGUIRLO, {nombre}!", u"¡HAY QUE CONSEGUIRLO, {nombre}!"},
    {u"¡VAMOS, QUE ES FÁCIL, {nombre}!", u"¡VAMOS, QUE ES FÁCIL, {nombre}!"},
    {u"¡NO TE DIGO NADA...!", u"¡NO OS DIGO NADA...!"},
    {u"TÚ MISMO.", u"VOSOTROS MISMOS."},
}};

// The ranges run from kSinFondo to 0, then 1, then 2 to kSinLímite. Together they cover every int,
// so Buscar on this table never returns null.
const std::array<Tramo, 3> kComodines = {{
    {kSinFondo, 0, {u"¡OH, NO TIENES COMODINES!", u"¡OH, NO TENÉIS COMODINES!"}},
    {1, 1, {u"¡TE QUEDA UN COMODÍN!", u"¡OS QUEDA UN COMODÍN!"}},
    {2, kSinLímite, {u"¡TE QUEDAN{comodines} COMODINES!", u"¡OS QUEDAN{comodines} COMODINES!"}},
}};

// Together these ranges cover every int. Three or more falls give the last line, the warning that
// one more fall means Tiluk leaves.
const std::array<Tramo, 4> kCaídas = {{
    {kSinFondo, 0, {u"¡ESPABILA!", u"¡ESPABILAD!"}},
    {1, 1, {u"¡OH, NO, OTRA VEZ NO!", u"¡OH, NO, OTRA VEZ NO!"}},
    {2, 2, {u"¡OH, NO, QUE YA ME LA HE PEGADO DOS VECES!", u"¡OH, NO, QUE YA ME LA HE PEGADO DOS VECES!"}},
    {3, kSinLímite, {u"COMO ME CAIGA OTRA VEZ, ME VOY, {nombre}.", u"COMO ME CAIGA OTRA VEZ, ME VOY, {nombre}."}},
}};

}  // namespace angustia

namespace caída {

// No two ranges overlap, so the row order does not change the result; words 5 to 27 have no fixed
// remark.
const std::array<Tramo, 5> kFijas = {{
    {1, 1, {u"ASÍ QUE EXPERIMENTANDO, ¿EH?", u"ASÍ QUE EXPERIMENTANDO, ¿EH?"}},
    {2, 4, {u"CONQUE DE CACHONDEO, ¿EH?", u"CONQUE DE CACHONDEO, ¿EH?"}},
    {30, 30, {u"¡CON LA MIEL EN LOS LABIOS! BUENO, OTRA VEZ SERÁ.", u"¡CON LA MIEL EN LOS LABIOS! BUENO, OTRA VEZ SERÁ."}},
    {29, 29, {u"¡DOS PALABRAS, DOS PALABRAS, DOS PALABRAS...!", u"¡DOS PALABRAS, DOS PALABRAS, DOS PALABRAS...!"}},
    {28, 28, {u"ES UNA PENA, CON SÓLO TRES PALABRAS...", u"ES UNA PENA, CON SÓLO TRES PALABRAS..."}},
}};

// Used when more than two wildcards are left. With 3, it reads "CON 3 COMODINES".
const Gemelas kComodinesDesperdiciados = {u"PERO, ¡CON{comodines} COMODINES QUE TE QUEDABAN...! YA TE VALE.", u"PERO, ¡CON{comodines} COMODINES QUE OS QUEDABAN...! YA OS VALE."};

// Slots 5 and 10 (counting from 1) come from kComodines, and slots 7 and 13 from kPalabra.
const std::array<Gemelas, 15> kTabla = {{
    {u"JUEGA OTRA PARTIDA, ANDA.", u"JUGAD OTRA PARTIDA, ANDAD."},
    {u"¡VAYA LECHE QUE ME HE PEGADO!", u"¡VAYA LECHE QUE ME HE PEGADO!"},
    {u"INTÉNTALO DE NUEVO, SI QUIERES.", u"INTENTADLO DE NUEVO, SI QUERÉIS."},
    {u"¡MIRA QUE TE HE AVISADO!", u"¡MIRAD QUE OS HE AVISADO!"},
    {},  // the wildcard remark
    {u"VAYA PORVENIR EL DE UNO.", u"VAYA PORVENIR EL DE UNO."},
    {},  // the word remark
    {u"QUÉ LE VAMOS A HACER, ¡SI ES QUE NO ES TAN FÁCIL!", u"QUÉ LE VAMOS A HACER, ¡SI ES QUE NO ES TAN FÁCIL!"},
    {u"¡AY, MÍSERO DE MÍ, Y AY INFELICE!", u"¡AY, MÍSERO DE MÍ, Y AY INFELICE!"},
    {},  // the wildcard remark
    {u"NO ME MIRES Y JUEGA OTRA PARTIDA.", u"NO ME MIRÉIS Y JUGAD OTRA PARTIDA."},
    {u"¡AY, NUNCA ME ACOSTUMBRARÉ A ESTO!", u"¡AY, NUNCA ME ACOSTUMBRARÉ A ESTO!"},
    {},  // the word remark
    {u"¡SI AL MENOS HUBIERA UN COLCHÓN!", u"¡SI AL MENOS HUBIERA UN COLCHÓN!"},
    {u"BUENO, LO QUE NO TE MATA TE HACE MÁS FUERTE, DICEN...", u"BUENO, LO QUE NO TE MATA TE HACE MÁS FUERTE, DICEN..."},
}};

// These ranges cover every int, so the lookup always finds a line.
const std::array<Tramo, 3> kComodines = {{
    {kSinFondo, 0, {u"¡CLARO, AL QUEDARTE SIN COMODINES...!", u"¡CLARO, AL QUEDAROS SIN COMODINES...!"}},
    {1, 1, {u"¡QUE TE QUEDABA UN COMODÍN, JOLÍN!", u"¡QUE OS QUEDABA UN COMODÍN, JOLÍN!"}},
    {2, kSinLímite, {u"¡VAYA, CON{comodines} COMODINES QUE TE QUEDABAN!", u"¡VAYA, CON{comodines} COMODINES QUE OS QUEDABAN!"}},
}};

// Word 20 still names the word reached. From word 21 on, the line names the words that were left,
// 31 minus the word number: 10 at word 21.
const std::array<Tramo, 2> kPalabra = {{
    {kSinFondo, 20, {u"BUENO, HAS LLEGADO A LA PALABRA{palabra}.", u"BUENO, HABÉIS LLEGADO A LA PALABRA{palabra}."}},
    {21, kSinLímite, {u"VAYA, PARA{quedan} PALABRAS QUE TE QUEDABAN...", u"VAYA, PARA{quedan} PALABRAS QUE OS QUEDABAN..."}},
}};

}  // namespace caída
// clang-format on

}  // namespace juego
