#pragma once

// The texts of the rules page and the about screen.

namespace juego {

// One label of the rules page: its number (Label1 to Label26), the blanks that leave room
// for the heading drawn over the first line of its text, and the text.
struct TextoNormas {
    int etiqueta;
    int blancos;
    const char16_t* texto;
};

// clang-format off
inline constexpr TextoNormas kTextosNormas[] = {
    {1, 0, u"Normas del juego"},
    {3, 0, u"Introducción:"},
    {2, 34, u"Este programa está basado en el conocido Juego del Ahorcado. El objetivo es acertar las 30 palabras que se proponen; para ello debes intentar resolver cada una de ellas cometiendo menos de 7 fallos, evitando, así, que nuestro amigo Tiluk se caiga por el precipicio. Cuantos más plenos consigas, mejor, ya que así obtendrás comodines extra y muchos tiluks de bonificación. La base de datos de Tiluk contiene 4.000 palabras en castellano y otras 4.000 en inglés. La mayoría de éstas son sustantivos, adjetivos y verbos en infinitivo y participio, y no hay nombres propios. Durante la partida, Tiluk te irá dando ánimos y alguna pista que otra. ¡Adelante, y a por el PREMIO!"},
    {4, 0, u"Modos:"},
    {5, 0, u"Castellano e inglés. "},
    {6, 38, u"Dispone de 6 niveles de 5 palabras cada uno. Las 15 primeras, en castellano, y las 15 siguientes, en inglés."},
    {7, 0, u"Inglés y castellano."},
    {8, 38, u"Dispone de 6 niveles de 5 palabras cada uno. Las 15 primeras, en inglés, y las 15 siguientes, en castellano."},
    {9, 0, u"Castellano. "},
    {10, 22, u"Dispone de 3 niveles de 10 palabras cada uno, y todas en castellano."},
    {11, 0, u"Inglés."},
    {12, 14, u"Dispone de 3 niveles de  10 palabras cada uno, y todas en inglés."},
    {13, 0, u"Castellano o inglés. "},
    {14, 38, u"Dispone de 3 niveles de 10 palabras cada uno. Una palabra en castellano y otra en inglés, y así hasta el final."},
    {15, 0, u"Tiempo:"},
    {16, 0, u"Debes acertar cada palabra antes del tiempo establecido: Indefinido, 1 minuto, 2 minutos, 3 minutos o    4 minutos."},
    {17, 0, u"Puntuación:"},
    {18, 0, u"Ganarás 5 tiluks por palabra acertada más los de bonificación. Por cada fallo, un tiluk menos de bonificación."},
    {19, 0, u"Plenos:"},
    {20, 0, u"El pleno se consigue cuando logras acertar la palabra sin cometer fallos. Ganarás 10 tiluks de bonificación."},
    {21, 0, u"Comodines:"},
    {22, 0, u"Son los 3 recuadros con una interrogación en su interior. Puedes usarlos haciendo clic en el primero y después pulsando en cualquiera de las casillas vacías de la palabra. Obtendrás un comodín extra en los siguientes casos: a) cada 3 plenos conseguidos; b) cuando llegues a la palabra 16, y c) cuando superes los 200 tiluks."},
    {24, 0, u"Guardar partida:"},
    {23, 0, u"A partir de la tercera palabra, puedes guardar la partida si lo deseas, pero siempre antes de empezar una nueva palabra."},
    {26, 0, u"Reanudar partida:"},
    {25, 0, u"Sólo puedes reanudar la partida antes de empezar un nuevo juego."},
};

// The letters of the about screen's five tiles: row k is what they read at counter k.
inline constexpr const char16_t* kPalabrasAcerca[] = {u"TILUK", u"MODOS", u"JUEGO", u"NIVEL", u"PLENO", u"EXTRA"};

// The about screen's information labels, Label1 to Label6, top to bottom.
inline constexpr const char16_t* kTextosAcerca[] = {
    u"Juego de Tiluk",
    u"Versión 1.5",
    u"Un juego de palabras en castellano y en inglés.",
    u"Pulsa las fichas: esconden seis palabras.",
    u"¿No conoces alguna palabra? Búscala en el Diccionario de la lengua española de la Real Academia Española.",
    u"Pulsa en el libro para abrirlo en tu navegador.",
};

// The caption over the advert, and the start of its tooltip: the web address follows.
inline constexpr const char16_t* kRótuloPublicidad = u"Consulta el diccionario";
inline constexpr const char16_t* kEnlaceA = u"Enlace a ";
// clang-format on

}  // namespace juego
