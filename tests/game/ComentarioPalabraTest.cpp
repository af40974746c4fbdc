/*
 * Checks the comment Tiluk makes at the start of each word, from ComentarioPalabra and its plural
 * twin. The line is chosen in order: the greeting of a resumed game, then the fixed lines of words
 * 1, 15 and 26 to 30, then praise for an unbroken run of plenos, then a letter hint that the key
 * word and the draw allow, and otherwise the entry of the 23-line table that the draw names. Every
 * call rewrites the whole table in Comentario from the game state, and a draw is taken again while
 * it repeats any of the last three, kept in AleaAnt1 to AleaAnt3. The fixture's helpers set a word
 * and its state, clear the history and script the draw, so a case can read both the chosen line
 * and any table entry.
 */
#include <set>

#include "tests/game/Partida.h"

namespace {

using plataforma::DrawPurpose;
using prueba::Partida;

// Builds a QString from a UTF-16 literal, the form the hint lines take below.
QString Texto(const char16_t* t) {
    return QString::fromUtf16(t);
}

class ComentarioPalabraTest : public Partida {
  protected:
    // A word of the game with the given key word; a word already solved with a failure, so
    // that no run of plenos answers unless a test says so.
    void ponerPalabra(int número, const QString& clave, int nivel = 1) {
        t().Nombre = QStringLiteral("Ana");
        t().NúmPalabra = static_cast<std::int16_t>(número);
        t().NúmNivel = static_cast<std::int16_t>(nivel);
        t().plenos = 0;
        t().Palabra = clave;
        // Longitud is the key's length in QString units, the number that lines such as BUENO, A
        // VER ÉSTA DE 4 LETRAS report.
        t().Longitud = static_cast<std::int16_t>(clave.size());
    }
    // The start-of-word comment with the given draw, on a fresh draw history so that no
    // earlier draw turns it away.
    QString decir(int alea, bool plural = false) {
        t().AleaAnt1 = t().AleaAnt2 = t().AleaAnt3 = 0;
        // The comment draw has range 23 and is scripted to the given value.
        s.azar.guiar(DrawPurpose::Comment, 23, {alea});
        if (plural) {
            t().ComentarioPalabraPlural();
        } else {
            t().ComentarioPalabra();
        }
        return t().picTiluk.ToolTipText;
    }
    // The table entry that a draw gives, when nothing comes before the table.
    QString deTabla(int alea) { return t().Comentario[static_cast<std::size_t>(alea)]; }
};

TEST_F(ComentarioPalabraTest, TheGreetingComesFirstThenFixedLinesThenRunsThenHintsThenTheTable) {
    // Word 15 after fourteen plenos has a fixed line and a run; NIÑA has its Ñ hint at draw 3.
    ponerPalabra(15, QStringLiteral("NIÑA"));
    t().plenos = 14;
    t().fComentReanudar = true;
    // The resume greeting wins even over word 15's fixed line, and it clears fComentReanudar, so
    // the next call does not greet again.
    EXPECT_EQ(decir(3), QStringLiteral("BUENO, A CONTINUAR LA PARTIDA, ANA."));
    EXPECT_FALSE(t().fComentReanudar);
    // With the greeting spent, word 15's fixed line wins over the run of 14 plenos.
    EXPECT_EQ(decir(3), QStringLiteral("SI ACIERTAS ESTA PALABRA, ¡COMODÍN EXTRA!"));
    t().NúmPalabra = 4;
    t().plenos = 3;
    // At word 4, three plenos make an unbroken run, so the run praise wins over the Ñ hint.
    EXPECT_EQ(decir(3),
              QStringLiteral("¡MUY BIEN, ANA, TRES PALABRAS, TRES PLENOS Y COMODÍN EXTRA!"));
    t().plenos = 2;
    // Two plenos at word 4 break the run, so the Ñ hint answers at draw 3.
    EXPECT_EQ(decir(3), Texto(u"ESTA PALABRA TIENE UNA LETRA MUY ESPECIAL."));
    // Draw 13 gives no hint for NIÑA, so the table's entry 13 speaks.
    EXPECT_EQ(decir(13), QStringLiteral("BUENO, A VER ÉSTA DE 4 LETRAS, ANA."));
    EXPECT_EQ(deTabla(13), t().picTiluk.ToolTipText);
}

TEST_F(ComentarioPalabraTest, TheFixedWordsSayTheirLineWhateverThePlenos) {
    const struct {
        int número;
        const char* línea;
    } casos[] = {
        {1, "¡HOLA! EMPECEMOS LA PARTIDA."},
        {15, "SI ACIERTAS ESTA PALABRA, ¡COMODÍN EXTRA!"},
        {26, "¡ÁNIMO, QUE SÓLO TE QUEDAN 5 PALABRAS!"},
        {27, "¡SÓLO 4 PALABRAS MÁS Y EL PREMIO ES TUYO, VALIENTE!"},
        {28, "¡ESTÁS A PUNTO DE LLEGAR AL FINAL!"},
        {29, "ANA, TIENES LA PARTIDA EN EL BOTE."},
        {30, "¡RELÁJATE, ANA, QUE LA PARTIDA ES TUYA!"},
    };
    for (const auto& c : casos) {
        // No plenos and a full run give the same fixed line.
        for (int plenos : {0, c.número - 1}) {
            SCOPED_TRACE(testing::Message() << c.número << " with plenos " << plenos);
            ponerPalabra(c.número, QStringLiteral("PERRO"));
            t().plenos = static_cast<std::int16_t>(plenos);
            EXPECT_EQ(decir(1), QString::fromUtf8(c.línea));
        }
    }
}

TEST_F(ComentarioPalabraTest, AnUnbrokenRunOfPlenosIsPraisedByItsLength) {
    const struct {
        int número;
        const char* línea;
    } casos[] = {
        {2, "¡TOMA YA, UN PLENO PARA EMPEZAR!"},
        {3, "DOS PALABRAS, DOS PLENOS; ASÍ DA GUSTO."},
        {4, "¡MUY BIEN, ANA, TRES PALABRAS, TRES PLENOS Y COMODÍN EXTRA!"},
        {5, "¡ESTO ES INCREÍBLE, VAS A PLENO POR PALABRA!"},
        {6, " 5 PALABRAS, 5 PLENOS... NO HAY QUIEN TE PARE, ANA. ¡EL MUNDO ES TUYO!"},
        {25, " 24 PALABRAS, 24 PLENOS... NO HAY QUIEN TE PARE, ANA. ¡EL MUNDO ES TUYO!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.número);
        ponerPalabra(c.número, QStringLiteral("PERRO"));
        // A run needs plenos one less than the word number: word 6 with 5 plenos is a run of 5,
        // and from 5 on a single line carries the count.
        t().plenos = static_cast<std::int16_t>(c.número - 1);
        EXPECT_EQ(decir(11), QString::fromUtf8(c.línea));
        // One word with a failure breaks the run: the table answers.
        t().plenos = static_cast<std::int16_t>(c.número - 2);
        EXPECT_EQ(decir(11), QStringLiteral("VAMOS A VER... LO SIENTO, NO HAY PISTAS."));
    }
}

TEST_F(ComentarioPalabraTest, EachHintNeedsItsLetterAndADrawInsideItsRange) {
    const struct {
        const char* clave;
        int nivel;
        int alea;
        const char16_t* pista;  // null: the table answers
    } casos[] = {
        {"NIÑA", 1, 7, u"ESTA PALABRA TIENE UNA LETRA MUY ESPECIAL."},
        {"NIÑA", 1, 8, nullptr},
        {"ÑAPA", 1, 1, nullptr},  // never the first letter
        {"TAZA", 1, 7, u"EN ÉSTA HAY UNA LETRA QUE SIEMPRE VA LA ÚLTIMA."},
        {"TAZA", 1, 8, nullptr},
        {"NARIZ", 1, 1, nullptr},  // never the last letter
        {"BOWL", 1, 7, u"ESTA PALABRA TIENE UNA LETRA MUY CORRIENTE EN INGLÉS."},
        {"BOWL", 1, 8, nullptr},
        {"TRES", 1, 7, u"SÓLO HAY UNA VOCAL EN ESTA PALABRA."},
        {"TRES", 1, 8, nullptr},
        {"ALABADA", 1, 16, u"ESTA PALABRA TIENE CUATRO IGUALITAS."},
        {"ALABADA", 1, 15, nullptr},
        {"BANANAS", 1, 16, u"ESTA PALABRA TIENE TRES IGUALITAS."},
        {"BANANAS", 1, 15, nullptr},
        {"BCDFAAA", 1, 23, nullptr},  // the first of the three at the third from last
        {"ABABA", 1, 23, nullptr},    // five letters are never searched
        {"PERRO", 1, 7, u"VAMOS A VER... ÉSTA TIENE UNA DOBLE."},
        {"PERRO", 1, 8, nullptr},
        {"RADAR", 3, 10, u"VAMOS A VER... ¡LA PRIMERA Y LA ÚLTIMA SON IGUALES!"},
        {"RADAR", 2, 10, nullptr},  // only at level 3
        {"RADAR", 1, 8, u"VAMOS A VER... ¡LA SEGUNDA Y LA PENÚLTIMA SON IGUALES!"},
        {"RADAR", 3, 9, nullptr},
        {"ARPA", 3, 10, nullptr},  // four letters: neither end hint
    };
    // Each hint is tried at a draw that gives it and at a nearby draw that does not; where no hint
    // answers, the line is the table entry of that draw.
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message()
                     << c.clave << " at level " << c.nivel << ", draw " << c.alea);
        ponerPalabra(2, QString::fromUtf8(c.clave), c.nivel);
        // The plural twin gives the same hints.
        for (bool plural : {false, true}) {
            const QString línea = decir(c.alea, plural);
            EXPECT_EQ(línea, c.pista ? Texto(c.pista) : deTabla(c.alea));
        }
    }
}

TEST_F(ComentarioPalabraTest, TheEqualLetterSearchesFollowTheirBounds) {
    const struct {
        const char* clave;
        int tres, cuatro;
    } casos[] = {
        {"ALABADA", 2, 3}, {"BANANAS", 2, 0}, {"BCDFAAA", 0, 0},
        {"ABABA", 0, 0},   {"XAXBXC", 2, 0},  {"MISSISSIPPI", 2, 3},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clave);
        ponerPalabra(2, QString::fromUtf8(c.clave));
        // Iguales is cleared before each search, so each expected value is that search's own
        // result.
        t().Iguales = 0;
        t().BuscarTresIguales();
        // Where a search finds its letters it sets 2 for three equal and 3 for four equal; BCDFAAA
        // and ABABA give 0 to both, as the hint cases show.
        EXPECT_EQ(t().Iguales, c.tres);
        t().Iguales = 0;
        t().BuscarCuatroIguales();
        EXPECT_EQ(t().Iguales, c.cuatro);
    }
    // Vowels, with and without their accents, counted in the ANSI code page.
    ponerPalabra(2, QStringLiteral("ÁRBOLÉU"));
    t().NúmVocales = 0;
    t().ContarVocales();
    // Á, O, É and U make 4; R, B and L add nothing.
    EXPECT_EQ(t().NúmVocales, 4);
}

TEST_F(ComentarioPalabraTest, NoDrawRepeatsAnyOfTheThreeBeforeIt) {
    ponerPalabra(1, QStringLiteral("PERRO"));
    // Trace: 5 is taken; 5 repeats, so 7 is taken; 5 and 7 repeat, so 9; 9, 7 and 5 repeat, so 12;
    // then the last three are 12, 9 and 7, so 5 is taken again.
    s.azar.guiar(DrawPurpose::Comment, 23, {5, 5, 7, 5, 7, 9, 9, 7, 5, 12, 5});
    const int esperados[] = {5, 7, 9, 12, 5};
    for (int esperado : esperados) {
        t().ComentarioPalabra();
        EXPECT_EQ(t().AleaComent, esperado);
    }
    // The history holds the last three draws taken, newest first: 5, 12, 9.
    EXPECT_EQ(t().AleaAnt1, 5);
    EXPECT_EQ(t().AleaAnt2, 12);
    EXPECT_EQ(t().AleaAnt3, 9);
    // Free draws over a long run of calls, with the greeting in between: never a repeat of
    // the last three, always within 1 to 23.
    std::vector<int> vistos;
    for (int i = 0; i < 300; ++i) {
        // Every seventh call greets a resumed game, and the no-repeat rule must still hold across
        // those calls.
        t().fComentReanudar = i % 7 == 0;
        s.reloj.avanzar(1000);
        t().ComentarioPalabra();
        const int a = t().AleaComent;
        ASSERT_GE(a, 1);
        ASSERT_LE(a, 23);
        for (std::size_t k = 1; k <= 3 && k <= vistos.size(); ++k) {
            ASSERT_NE(a, vistos[vistos.size() - k]);
        }
        vistos.push_back(a);
    }
    // Over 300 calls, each of the 23 entries turns up.
    EXPECT_EQ(std::set<int>(vistos.begin(), vistos.end()).size(), 23u);
}

TEST_F(ComentarioPalabraTest, TheTableFollowsTheGameState) {
    const struct {
        int entrada;
        int palabra, plenos, puntos, comodines;
        const char* clave;
        const char* línea;
    } casos[] = {
        {1, 9, 0, 0, 0, "PERRO", "HOY, LUNES, LO VAS A CONSEGUIR, ANA."},
        {2, 12, 0, 0, 0, "PERRO", "¡A POR LA PALABRA 12!"},
        {7, 12, 0, 0, 0, "PERRO", "¡TIENES QUE SUPERAR EL NIVEL 1!"},
        {9, 12, 0, 0, 0, "PERRO", "VAMOS A VER... LA SEGUNDA ES UNA E."},
        {10, 12, 0, 0, 0, "CAMIÓN", "VAMOS A VER... LA PENÚLTIMA ES UNA Ó."},
        {12, 9, 0, 0, 0, "PERRO", "TE RECUERDO QUE NO TIENES COMODINES."},
        {12, 9, 0, 0, 1, "PERRO", "TE RECUERDO QUE SÓLO TIENES UN COMODÍN."},
        {12, 9, 0, 0, 2, "PERRO", "TE RECUERDO QUE TIENES 2 COMODINES."},
        {12, 9, 0, 0, 4, "PERRO", "TE RECUERDO QUE TIENES 4 COMODINES."},
        {12, 9, 0, 0, 5, "PERRO", "¡QUÉ PASADA, TIENES 5 COMODINES! ÚSALOS PARA CONSEGUIR PLENOS."},
        {14, 12, 2, 0, 0, "PERRO", "¡UN PLENO MÁS Y COMODÍN EXTRA, ANA!"},
        {14, 12, 8, 0, 0, "PERRO", "¡UN PLENO MÁS Y COMODÍN EXTRA, ANA!"},
        {14, 14, 11, 0, 0, "PERRO", "CON PACIENCIA Y TESÓN, LO CONSEGUIRÁS."},
        {14, 12, 3, 0, 0, "PERRO", "CON PACIENCIA Y TESÓN, LO CONSEGUIRÁS."},
        {15, 12, 0, 0, 0, "PERRO", "¡HAY QUE CONSEGUIR PLENOS, ANA!"},
        {15, 12, 3, 0, 0, "PERRO", "¡PROCURA CONSEGUIR MÁS PLENOS!"},
        {15, 12, 4, 0, 0, "PERRO", "¡A POR ALGÚN PLENO MÁS, ANA!"},
        {15, 12, 7, 0, 0, "PERRO", "¡ESTUPENDO, YA LLEVAS 7 PLENOS!"},
        {15, 12, 8, 0, 0, "PERRO", "¡ERES GENIAL, ANA, YA LLEVAS 8 PLENOS!"},
        {16, 12, 0, 100, 0, "PERRO", "BUENO, YA LLEVAS 100 TILUKS."},
        {16, 12, 0, 101, 0, "PERRO", "¡MUY BIEN, YA LLEVAS 101 TILUKS!"},
        {16, 12, 0, 185, 0, "PERRO", "¡MUY BIEN, YA LLEVAS 185 TILUKS!"},
        {16, 12, 0, 186, 0, "PERRO", "¡MAGNÍFICO, YA LLEVAS 186 TILUKS!"},
        {17, 2, 0, 0, 0, "PERRO", "BUENO, NO ESTÁ MAL PARA EMPEZAR, ANA."},
        {17, 3, 0, 0, 0, "PERRO", "BUENO, YA HAS ACERTADO 2 PALABRAS."},
        {17, 10, 0, 0, 0, "PERRO", "BUENO, YA HAS ACERTADO 9 PALABRAS."},
        {17, 11, 0, 0, 0, "PERRO", "¡MUY BIEN, YA HAS ACERTADO 10 PALABRAS!"},
        {17, 20, 0, 0, 0, "PERRO", "¡EXCELENTE, YA HAS ACERTADO 19 PALABRAS!"},
        {18, 12, 0, 0, 0, "ARPA", "QUIEN LA SIGUE LA CONSIGUE."},
        {18, 12, 0, 0, 0, "PERRO", "QUIEN LA SIGUE LA CONSIGUE."},
        {18, 12, 0, 0, 0, "CAMIÓN", "VAMOS A VER... LA TERCERA ES UNA M."},
        {18, 12, 0, 0, 0, "PLANETA", "VAMOS A VER... LA TERCERA ES UNA A."},
        {18, 12, 0, 0, 0, "PANADERO", "VAMOS A VER... LA CUARTA ES UNA A."},
        {23, 12, 0, 0, 1, "PERRO", "UTILIZA BIEN EL COMODÍN QUE TE QUEDA."},
    };
    // Entry 12 changes at 0, 1, 2 and 5 wildcards, with 2 and 4 sharing a line; 15 changes at 0,
    // 3, 4, 7 and 8 plenos; 16 at 100, 101 and 186 points, with 185 still on the middle line; 17
    // counts the words solved, one less than the word; 18 names the third letter of six or seven
    // letters and the fourth of eight, with a plain line for four or five.
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "entry " << c.entrada << ": " << c.línea);
        ponerPalabra(c.palabra, QString::fromUtf8(c.clave));
        t().plenos = static_cast<std::int16_t>(c.plenos);
        t().puntos = static_cast<std::int16_t>(c.puntos);
        t().comodines = static_cast<std::int16_t>(c.comodines);
        // Draw 11 never gives a hint below level 3; the whole table is written at every call.
        EXPECT_EQ(decir(11), QStringLiteral("VAMOS A VER... LO SIENTO, NO HAY PISTAS."));
        EXPECT_EQ(deTabla(c.entrada), QString::fromUtf8(c.línea));
    }
}

// The clock starts on a Monday; each day after it, the first entry names that day.
TEST_F(ComentarioPalabraTest, TheFirstEntryNamesEachDayOfTheWeek) {
    const char* días[] = {"LUNES", "MARTES", "MIÉRCOLES", "JUEVES", "VIERNES", "SÁBADO", "DOMINGO"};
    ponerPalabra(9, QStringLiteral("PERRO"));
    for (const char* día : días) {
        SCOPED_TRACE(día);
        decir(11);
        EXPECT_EQ(deTabla(1),
                  QStringLiteral("HOY, %1, LO VAS A CONSEGUIR, ANA.").arg(QString::fromUtf8(día)));
        // One day in milliseconds: 24 × 3600 × 1000 = 86,400,000.
        s.reloj.cambiarHora(24 * 3600 * 1000);
    }
}

TEST_F(ComentarioPalabraTest, ThePluralTwinSpeaksToSeveral) {
    ponerPalabra(30, QStringLiteral("PERRO"));
    // Word 30's fixed line, in its plural wording.
    EXPECT_EQ(decir(1, true), QStringLiteral("¡RELAJAOS, ANA, QUE LA PARTIDA ES VUESTRA!"));
    t().NúmPalabra = 8;
    t().plenos = 7;
    // At word 8, 7 plenos make a run of 7, praised in the plural.
    EXPECT_EQ(decir(1, true),
              QStringLiteral(" 7 PALABRAS, 7 PLENOS... NO HAY QUIEN OS PARE, ANA. ¡EL MUNDO ES "
                             "VUESTRO!"));
    ponerPalabra(8, QStringLiteral("PATO"));
    t().comodines = 5;
    // ponerPalabra cleared the plenos, so draw 5 reaches the table's plural entry 5.
    EXPECT_EQ(decir(5, true), QStringLiteral("¡ID CON CUIDADO!"));
    EXPECT_EQ(deTabla(12),
              QStringLiteral("¡QUÉ PASADA, TENÉIS 5 COMODINES! USADLOS PARA CONSEGUIR PLENOS."));
    // Entry 15 at no plenos has the same line in both twins.
    EXPECT_EQ(deTabla(15), QStringLiteral("¡HAY QUE CONSEGUIR PLENOS, ANA!"));
    // Entry 17 counts the 7 words solved before word 8.
    EXPECT_EQ(deTabla(17), QStringLiteral("BUENO, YA HABÉIS ACERTADO 7 PALABRAS."));
}

TEST_F(ComentarioPalabraTest, TheNameIsTrimmedAndInCapitals) {
    ponerPalabra(12, QStringLiteral("PATO"));
    t().Nombre = QStringLiteral("  maría josé ñúñez  ");
    t().fComentReanudar = true;
    // The name loses its outer spaces and is put in capitals, accented letters and Ñ included.
    EXPECT_EQ(decir(1), QStringLiteral("BUENO, A CONTINUAR LA PARTIDA, MARÍA JOSÉ ÑÚÑEZ."));
    EXPECT_EQ(decir(4), QStringLiteral("VAMOS CON LA PALABRA 12, MARÍA JOSÉ ÑÚÑEZ."));
}

TEST_F(ComentarioPalabraTest, EveryTableEntryIsWhole) {
    // Every entry of the table, in both twins and across the states that choose among lines,
    // is written with each of its values filled in.
    for (bool plural : {false, true}) {
        // Words 2, 9 and 21, with wildcards, plenos and points raised together, cover the lines
        // the state chooses between.
        for (int número : {2, 9, 21}) {
            for (int comodines : {0, 1, 3, 7}) {
                ponerPalabra(número, QStringLiteral("PANADERO"));
                t().comodines = static_cast<std::int16_t>(comodines);
                t().plenos = static_cast<std::int16_t>(comodines);
                t().puntos = static_cast<std::int16_t>(60 * comodines);
                decir(11, plural);
                for (int i = 1; i <= 23; ++i) {
                    SCOPED_TRACE(testing::Message() << "entry " << i << " plural " << plural);
                    EXPECT_FALSE(t().Comentario[i].isEmpty());
                    EXPECT_FALSE(t().Comentario[i].contains(u'{'));
                }
            }
        }
    }
}

// The table word for word, in both twins: PANADERO as word 9 of level 2 on a Monday, for Ana
// with 3 wildcards and 2 plenos. The entries whose line depends on more of the game have
// tests of their own.
TEST_F(ComentarioPalabraTest, TheTableSaysEachLineWordForWord) {
    const struct {
        int entrada;
        const char* uno;
        const char* varios;  // nullptr: the same as for one
    } casos[] = {
        {1, "HOY, LUNES, LO VAS A CONSEGUIR, ANA.", "HOY, LUNES, LO VAIS A CONSEGUIR, ANA."},
        {2, "¡A POR LA PALABRA 9!", nullptr},
        {3, "¡ÉSTA HUELE A PLENO, ANA!", nullptr},
        {4, "VAMOS CON LA PALABRA 9, ANA.", nullptr},
        {5, "¡VE CON CUIDADO!", "¡ID CON CUIDADO!"},
        {6, "¡HALA, UNA DE 8 LETRAS, ANA!", nullptr},
        {7, "¡TIENES QUE SUPERAR EL NIVEL 2!", "¡TENÉIS QUE SUPERAR EL NIVEL 2!"},
        {8, "¡VAMOS, QUE SEGURO QUE ÉSTA ES FACILITA!", nullptr},
        {9, "VAMOS A VER... LA SEGUNDA ES UNA A.", nullptr},
        {10, "VAMOS A VER... LA PENÚLTIMA ES UNA R.", nullptr},
        {11, "VAMOS A VER... LO SIENTO, NO HAY PISTAS.", nullptr},
        {12, "TE RECUERDO QUE TIENES 3 COMODINES.", "OS RECUERDO QUE TENÉIS 3 COMODINES."},
        {13, "BUENO, A VER ÉSTA DE 8 LETRAS, ANA.", nullptr},
        {14, "¡UN PLENO MÁS Y COMODÍN EXTRA, ANA!", nullptr},
        {15, "¡PROCURA CONSEGUIR MÁS PLENOS!", "¡PROCURAD CONSEGUIR MÁS PLENOS!"},
        {19, "NO HAY PALABRA QUE SE TE RESISTA, ANA.", "NO HAY PALABRA QUE SE OS RESISTA, ANA."},
        {20, "BUENO, A VER ESTA PALABRA.", nullptr},
        {21, "TEN CUIDADO CON ESTA PALABRA.", "TENED CUIDADO CON ESTA PALABRA."},
        {22, "ÉSTA TIENE PINTA DE SER FACILITA.", nullptr},
    };
    // Entry 1 names the day, so the fixed lines below hold only on a Monday.
    ASSERT_EQ(s.reloj.now().date().dayOfWeek(), Qt::Monday);
    for (bool plural : {false, true}) {
        ponerPalabra(9, QStringLiteral("PANADERO"), 2);
        t().comodines = 3;
        t().plenos = 2;
        decir(11, plural);
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << "entry " << c.entrada << " plural " << plural);
            const char* línea = plural && c.varios != nullptr ? c.varios : c.uno;
            EXPECT_EQ(t().Comentario[static_cast<std::size_t>(c.entrada)],
                      QString::fromUtf8(línea));
        }
    }
}

TEST_F(ComentarioPalabraTest, EachWordOfAGameShowsItsLineWhileOtherDrawsRunFreely) {
    t().ElegirModo(3);
    // Word 1 draws 4 for its comment, word 2 draws 11; the words and the music draw freely.
    s.azar.guiar(DrawPurpose::Comment, 23, {4, 11});
    nuevo();
    EXPECT_TRUE(t().lblComentario.Visible);
    // Word 1's fixed line wins over the scripted draw 4.
    EXPECT_EQ(t().lblComentario.Caption, QStringLiteral("¡HOLA! EMPECEMOS LA PARTIDA."));
    EXPECT_EQ(t().picTiluk.ToolTipText, t().lblComentario.Caption);
    fallar(1);
    resolver();
    ASSERT_EQ(t().NúmPalabra, 2);
    EXPECT_EQ(t().lblComentario.Caption,
              QStringLiteral("VAMOS A VER... LO SIENTO, NO HAY PISTAS."));
    // Both scripted draws enter the history, newest first, even the one that word 1's fixed line
    // overrode.
    EXPECT_EQ(t().AleaAnt1, 11);
    EXPECT_EQ(t().AleaAnt2, 4);
    // A resumed game greets at its first word.
    t().fComentReanudar = true;
    // With fComentReanudar set, SiguientePalabra shows the greeting as the word's comment.
    t().SiguientePalabra();
    EXPECT_EQ(t().lblComentario.Caption, QStringLiteral("BUENO, A CONTINUAR LA PARTIDA, ANA."));
}

TEST_F(ComentarioPalabraTest, AWordAfterAPlenoOnTheFirstPraisesIt) {
    t().ElegirModo(3);
    nuevo();
    resolver();
    ASSERT_EQ(t().NúmPalabra, 2);
    // Solving word 1 with no failure makes one pleno, so word 2 opens with the praise for one.
    EXPECT_EQ(t().lblComentario.Caption, QStringLiteral("¡TOMA YA, UN PLENO PARA EMPEZAR!"));
}

}  // namespace
