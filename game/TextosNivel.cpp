/*
 * Holds the texts of the level screen for each game mode: a short line for Tiluk and a paragraph
 * that explains the level, one pair for each level. They are stored as UTF-16 literals in fixed
 * arrays. The two modes that switch language part-way have six entries, and the Castellano, Inglés
 * and alternating modes have three, one for each of their levels. DelModo maps a mode number from
 * 1 to 5 to a span over the matching array, so a caller can index it by level and read its size as
 * the number of levels. Any other number gives an empty span. The pointers refer to string
 * literals, which live for the whole run.
 */
#include "game/TextosNivel.h"

namespace juego::nivel {

// clang-format off
const std::array<TextosNivel, 6> kCasteInglés = {{
    {u" ¡Hola, soy Tiluk!  ¿Cómo estás?",
     u"Estas primeras 5 palabras de que consta el Nivel 1 tienen la particularidad de ofrecer la primera y última letras; o sea, que son facilitas. Si consigues acertar todas, pasarás al Nivel 2. ¡Ánimo!"},
    {u"¿Te gusta este juego? Seguro que sí.",
     u"Muy bien. Ahora tendrás que acertar otras 5 palabras si quieres superar el Nivel 2, pero sólo dispondrás de la primera letra de cada palabra. Consigue muchos plenos y a por el Nivel 3."},
    {u"Procura conseguir muchos plenos.",
     u"¡Estupendo! Has acertado las 10 primeras palabras. Ahora tendrás que acertar otras 5 palabras, pero sin ninguna letra de pista, para entrar en el nivel de Inglés y lograr un comodín extra. ¡Buena suerte!"},
    {u"Do you speak English, my good friend?",
     u"¡Enhorabuena! Ya estás en el Nivel 4. ¿Tienes conocimientos de inglés? Seguro que sí, porque ahora tendrás que acertar otras 15 palabras, pero en inglés. Sé que lo conseguirás. Come on!"},
    {u"To be or not to be? This is the question.",
     u"¡Extraordinario! Ya veo que te defiendes en inglés tan bien como en castellano; si no, no hubieras llegado al Nivel 5. Ten paciencia y te plantarás en el último nivel. Come on, brave, you're nearly there!"},
    {u"You must obtain the PRIZE, champion!",
     u"Good for you, you're magnificent! Ya llevas nada menos que 25 palabras acertadas, estás a punto de entrar en el Cuadro de Honor y de conseguir el PREMIO. Ve con cuidado. If you really try, you will succeed."},
}};

// English first: by their own wording, levels 1 to 3 are in English and level 4 opens the
// Castellano part with an extra wildcard. The paragraphs count five words a level, so level 5 says
// 20 words are solved and level 6 says 25.
const std::array<TextosNivel, 6> kInglésCaste = {{
    {u"Hello, my friend! My name's Tiluk.",
     u"Empiezas con el inglés, ¿eh? Ya sabes que las 5 palabras del Nivel 1 ofrecen la primera y última letras. Si consigues acertar todas, pasarás al Nivel 2. Seguro que lo conseguirás. ¡Adelante!"},
    {u"Do you like this game? It's enjoyable.",
     u"Good for you! Ahora tienes que superar el Nivel 2. Ya sabes que sólo dispones de la primera letra de cada palabra. Aprovecha bien los comodines y consigue muchos plenos. Are you ready?"},
    {u" You play very well.  Enjoy yourself!",
     u"Fantastic, my good friend! Ya estás en el Nivel 3. En este nivel no tienes ninguna letra de pista; ya sabes que si lo superas obtendrás un comodín extra y llegarás al nivel de Castellano. You can do it!"},
    {u"Vas estupendamente. Ahora, el castellano.",
     u"¡Enhorabuena! Ya estás en el Nivel 4, el de Castellano, y con comodín extra incluido. Este nivel no debería ofrecer ninguna dificultad para ti. Tómatelo con tranquilidad y llegarás al Nivel 5."},
    {u"¡Fantástico! Vamos, que llegas al Nivel 6.",
     u"¡Excelente, estupendo! Te defiendes en el nivel de Castellano tan bien como en el de Inglés. Ya estás en el Nivel 5 y has acertado 20 palabras. Sigue así y entrarás en el último nivel. ¡A por todas!"},
    {u"¡Estás a punto de conseguir el PREMIO!",
     u"¡Extraordinario, magnífico! Ya llevas nada menos que 25 palabras acertadas, estás en el Nivel 6 y a punto de entrar en el Cuadro de Honor. Ten cuidado en la recta final y consigue el PREMIO. ¡Adelante!"},
}};

// Three levels of ten words each. The paragraphs cite the thresholds used elsewhere: the extra
// wildcard at word 16, and 20 words solved on reaching level 3.
const std::array<TextosNivel, 3> kCastellano = {{
    {u"¡Hola, soy Tiluk! ¿Listo/a para jugar?",
     u"Has elegido el modo Castellano. Muy bien. Este primer nivel consta de 10 palabras que tienen la particularidad de ofrecer la primera y última letras. Con un poquito de paciencia llegarás al Nivel 2. ¡A por todas!"},
    {u"¿Te gusta este juego? Vas muy bien.",
     u"¡Magnífico! Ya estás en el Nivel 2. Este nivel te ofrece la primera letra de cada palabra. Ya sabes que al llegar a la palabra 16 obtendrás un comodín extra. Consigue muchos plenos y a por el Nivel 3."},
    {u"Ten paciencia y conseguirás el PREMIO.",
     u"¡Enhorabuena! ¡Genial! Ya llevas 20 palabras acertadas y estás en el último nivel. Ahora no hay ninguna letra de pista. Ve con cuidado y entrarás en el Cuadro de Honor. ¡A por el PREMIO!"},
}};

// The same three-level layout as kCastellano, with the words in English. Level 2 also mentions the
// wildcard at word 16.
const std::array<TextosNivel, 3> kInglés = {{
    {u"Hello, my name's Tiluk. Pleased to meet you.",
     u"Has elegido el modo de Inglés. Muy bien. Este nivel consta de 10 palabras en las que tienes la primera y última letras como pista. Con un poquito de paciencia llegarás al Nivel 2. You guess many word!"},
    {u"Are you happy in your new game, colleague?",
     u"Congratulations on your good job! Ya estás en el Nivel 2. Te defiendes bien en inglés, ¿eh? Ahora sólo se te ofrecerá la primera letra de cada palabra. Ya sabes que en la 16 obtendrás un comodín extra."},
    {u"A fine game, champion! There's a PRIZE for you.",
     u"How wonderful, you are in the three level! En las 10 palabras restantes no se te ofrecerá ninguna letra de pista. Ve con mucho cuidado y entrarás en el Cuadro de Honor. You will win the PRIZE, champion!"},
}};

// Three levels. The first paragraph describes the mode as one Castellano word and one English word
// in turn until the end.
const std::array<TextosNivel, 3> kCasteInglésAlter = {{
    {u"¡Hola, soy Tiluk! Encantado de saludarte.",
     u"Este modo te ofrecerá una palabra en castellano y otra en inglés, alternando hasta el final. En este nivel dispondrás de la primera y última letras de cada palabra. ¡Ánimo y a por el Nivel 2!"},
    {u"¿Te gusta este juego? Seguro que sí.",
     u"¡Fantástico, has llegado al Nivel 2! Ahora sólo dispondrás de la primera letra de cada palabra. Intenta conseguir todos los plenos que puedas. Ya sabes que en la palabra 16 obtendrás un comodín extra."},
    {u"A few more words and you will win the PRIZE!",
     u"You have obtained to arrive to the three level, champion! Congratulations! Ahora no dispondrás de ninguna letra de pista. Ten paciencia y entrarás en el Cuadro de Honor. A conseguir el PREMIO. ¡Ánimo!"},
}};
// clang-format on

std::span<const TextosNivel> DelModo(int modo) {
    // The position in this list is the mode number minus one, so its order must match the
    // numbering of the mode table. Swapping two entries would show one mode's texts in another
    // mode. The spans refer to the namespace-level arrays, so the returned span stays valid after
    // this local list is gone.
    const std::span<const TextosNivel> modos[] = {kCasteInglés, kInglésCaste, kCastellano, kInglés,
                                                  kCasteInglésAlter};
    // Modes 0, 6 or a negative value would index past the list. They return an empty span instead,
    // and its size 0 tells the caller there are no levels.
    if (modo < 1 || modo > 5) return {};
    // For example, modo 3 gives modos[2], which is kCastellano with 3 entries; modo 1 gives
    // kCasteInglés with 6.
    return modos[modo - 1];
}

}  // namespace juego::nivel
