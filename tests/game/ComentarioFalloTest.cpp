/*
 * Checks the two remarks Tiluk makes when things go wrong: the anguish cry, drawn from a table of
 * sixteen lines, and the remark after a fall, drawn from a table of fifteen. The fixture's helpers
 * set the word, wildcard and fall counts, script the draw, and let SegúnPlural call either the
 * singular method or its plural twin by the plural flag. The chosen line is read back from
 * picTiluk's or Picture1's tooltip, and the draw from AleaAngus or AleaCaída. Cases cover the
 * lines that override the table, the entries that depend on game state, each line word for word,
 * the draw range and reseeding, and the labels the lines appear on.
 */
#include "tests/game/Partida.h"

namespace {

using plataforma::DrawPurpose;
using prueba::Partida;

class ComentarioFalloTest : public Partida {
  protected:
    // Sets the name with spaces around it, which the expected lines show trimmed, and the word,
    // wildcard and fall counts that the remarks read.
    void ponerEstado(int número, int comodines, int caídas = 0) {
        t().Nombre = QStringLiteral(" Luis ");
        t().NúmPalabra = static_cast<std::int16_t>(número);
        t().comodines = static_cast<std::int16_t>(comodines);
        t().Caídas = static_cast<std::int16_t>(caídas);
    }
    // Scripts the next anguish draw of range 16, lets SegúnPlural pick ComentarioAngustia or its
    // plural twin by the plural flag, and returns the cry from picTiluk's tooltip.
    QString angustia(int alea) {
        s.azar.guiar(DrawPurpose::Anguish, 16, {alea});
        t().SegúnPlural(&juego::Tiluk::ComentarioAngustia, &juego::Tiluk::ComentarioAngustiaPlural);
        return t().picTiluk.ToolTipText;
    }
    // Sets the plural flag, scripts the next fall draw of range 15, and returns the remark from
    // Picture1's tooltip.
    QString caída(int alea, bool plural = false) {
        t().plural = plural;
        s.azar.guiar(DrawPurpose::Fall, 15, {alea});
        t().SegúnPlural(&juego::Tiluk::ComentarioCaída, &juego::Tiluk::ComentarioCaídaPlural);
        return t().Picture1.ToolTipText;
    }
};

TEST_F(ComentarioFalloTest, TheLastWordsCryHowManyAreLeftWhateverTheDraw) {
    const struct {
        int número;
        const char *uno, *varios;
    } casos[] = {
        {30, "¡QUE SÓLO TE QUEDA UNA PALABRAAAAAA...!", "¡QUE SÓLO OS QUEDA UNA PALABRAAAAAA...!"},
        {29, "¡QUE SÓLO TE QUEDAN 2 PALABRAS!", "¡QUE SÓLO OS QUEDAN 2 PALABRAS!"},
        {26, "¡QUE SÓLO TE QUEDAN 5 PALABRAS!", "¡QUE SÓLO OS QUEDAN 5 PALABRAS!"},
    };
    // The cry counts the words left as 31 minus the word number, so word 29 gives 2 and word 26
    // gives 5, while word 30 has its own line for one.
    for (const auto& c : casos) {
        // Draws 1 and 16, the two ends of the range, give the same line, yet AleaAngus still keeps
        // the draw.
        for (int alea : {1, 16}) {
            SCOPED_TRACE(testing::Message() << c.número << ", draw " << alea);
            ponerEstado(c.número, 0);
            t().plural = false;
            EXPECT_EQ(angustia(alea), QString::fromUtf8(c.uno));
            t().plural = true;
            EXPECT_EQ(angustia(alea), QString::fromUtf8(c.varios));
            EXPECT_EQ(t().AleaAngus, alea);
        }
    }
}

TEST_F(ComentarioFalloTest, TheAnguishTableNamesTheWildcardsAndTheFalls) {
    const struct {
        int comodines, caídas, alea;
        bool plural;
        const char* línea;
    } casos[] = {
        {0, 0, 3, false, "¡OH, NO TIENES COMODINES!"},
        {1, 0, 8, false, "¡TE QUEDA UN COMODÍN!"},
        {2, 0, 3, false, "¡TE QUEDAN 2 COMODINES!"},
        {7, 0, 8, true, "¡OS QUEDAN 7 COMODINES!"},
        {0, 0, 6, false, "¡ESPABILA!"},
        {0, 0, 9, true, "¡ESPABILAD!"},
        {0, 2, 6, false, "¡OH, NO, QUE YA ME LA HE PEGADO DOS VECES!"},
        {0, 3, 9, false, "COMO ME CAIGA OTRA VEZ, ME VOY, LUIS."},
        {0, 0, 1, false, "¡A MÍ NO ME MIRES!"},
        {0, 0, 2, true, "¡VOSOTROS A LO VUESTRO!"},
        {0, 0, 14, false, "¡VAMOS, QUE ES FÁCIL, LUIS!"},
        {0, 0, 16, true, "VOSOTROS MISMOS."},
        {0, 0, 10, false, "¡ESTATE AL LORO!"},
        {0, 0, 10, true, "¡ESTAD AL LORO!"},
    };
    // Entries 3 and 8 name the wildcards left (none, one, or the count); entries 6 and 9 speak of
    // the falls once there are any (two, or three with the name), and with none they urge the
    // player on.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.línea);
        ponerEstado(25, c.comodines, c.caídas);
        t().plural = c.plural;
        EXPECT_EQ(angustia(c.alea), QString::fromUtf8(c.línea));
        // Each call fills all sixteen entries, not only the drawn one, with no '{' left in any.
        for (int i = 1; i <= 16; ++i) {
            EXPECT_FALSE(t().ComentAngus[i].isEmpty());
            EXPECT_FALSE(t().ComentAngus[i].contains(u'{'));
        }
    }
}

TEST_F(ComentarioFalloTest, TheFallRemarkGoesByWordThenWastedWildcardsThenTheTable) {
    const struct {
        int número, comodines, alea;
        bool plural;
        const char* línea;
    } casos[] = {
        {1, 5, 1, false, "ASÍ QUE EXPERIMENTANDO, ¿EH?"},
        {2, 0, 1, false, "CONQUE DE CACHONDEO, ¿EH?"},
        {4, 3, 1, true, "CONQUE DE CACHONDEO, ¿EH?"},
        {28, 0, 1, false, "ES UNA PENA, CON SÓLO TRES PALABRAS..."},
        {29, 9, 1, false, "¡DOS PALABRAS, DOS PALABRAS, DOS PALABRAS...!"},
        {30, 0, 1, false, "¡CON LA MIEL EN LOS LABIOS! BUENO, OTRA VEZ SERÁ."},
        {5, 3, 1, false, "PERO, ¡CON 3 COMODINES QUE TE QUEDABAN...! YA TE VALE."},
        {27, 10, 15, true, "PERO, ¡CON 10 COMODINES QUE OS QUEDABAN...! YA OS VALE."},
        {5, 2, 5, false, "¡VAYA, CON 2 COMODINES QUE TE QUEDABAN!"},
        {5, 1, 10, true, "¡QUE OS QUEDABA UN COMODÍN, JOLÍN!"},
        {5, 0, 10, false, "¡CLARO, AL QUEDARTE SIN COMODINES...!"},
        {20, 0, 7, false, "BUENO, HAS LLEGADO A LA PALABRA 20."},
        {21, 0, 13, false, "VAYA, PARA 10 PALABRAS QUE TE QUEDABAN..."},
        {21, 0, 13, true, "VAYA, PARA 10 PALABRAS QUE OS QUEDABAN..."},
        {12, 0, 1, true, "JUGAD OTRA PARTIDA, ANDAD."},
        {12, 0, 15, false, "BUENO, LO QUE NO TE MATA TE HACE MÁS FUERTE, DICEN..."},
    };
    // The word comes first: word 1 has its line, words 2 to 4 share one, and words 28 to 30 have
    // their own, whatever the draw or wildcards. Otherwise draws 1 and 15 name any wildcards left
    // (3 and 10 here), and with none the table answers. Entries 5 and 10 also follow the
    // wildcards, entry 7 names the word reached, and entry 13 counts the words left: word 21 gives
    // 31 - 21 = 10.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.línea);
        ponerEstado(c.número, c.comodines);
        EXPECT_EQ(caída(c.alea, c.plural), QString::fromUtf8(c.línea));
        EXPECT_EQ(t().AleaCaída, c.alea);
    }
    // The table was written whole by the calls that reached it.
    for (int i = 1; i <= 15; ++i) {
        EXPECT_FALSE(t().ComentCaída[i].isEmpty());
        EXPECT_FALSE(t().ComentCaída[i].contains(u'{'));
    }
}

// Both tables word for word, in both twins, for Luis at word 12 with no wildcard and no fall.
TEST_F(ComentarioFalloTest, TheTablesSayEachLineWordForWord) {
    const struct {
        int entrada;
        const char* uno;
        const char* varios;  // nullptr: the same as for one
    } angustias[] = {
        {1, "¡A MÍ NO ME MIRES!", "¡A MÍ NO ME MIRÉIS!"},
        {2, "¡TÚ A LO TUYO!", "¡VOSOTROS A LO VUESTRO!"},
        {3, "¡OH, NO TIENES COMODINES!", "¡OH, NO TENÉIS COMODINES!"},
        {4, "¡QUE ME CAIGO!", nullptr},
        {5, "¡QUE ME LA PEGOOOOOO...!", nullptr},
        {6, "¡ESPABILA!", "¡ESPABILAD!"},
        {7, "¡SOCORRO!", nullptr},
        {8, "¡OH, NO TIENES COMODINES!", "¡OH, NO TENÉIS COMODINES!"},
        {9, "¡ESPABILA!", "¡ESPABILAD!"},
        {11, "¡CONCÉNTRATE!", "¡CONCENTRAOS!"},
        {12, "¡NO TE DESANIMES!", "¡NO OS DESANIMÉIS!"},
        {13, "¡HAY QUE CONSEGUIRLO, LUIS!", nullptr},
        {14, "¡VAMOS, QUE ES FÁCIL, LUIS!", nullptr},
        {15, "¡NO TE DIGO NADA...!", "¡NO OS DIGO NADA...!"},
        {16, "TÚ MISMO.", "VOSOTROS MISMOS."},
    };
    const struct {
        int entrada;
        const char* uno;
        const char* varios;
    } caídas[] = {
        {1, "JUEGA OTRA PARTIDA, ANDA.", "JUGAD OTRA PARTIDA, ANDAD."},
        {2, "¡VAYA LECHE QUE ME HE PEGADO!", nullptr},
        {3, "INTÉNTALO DE NUEVO, SI QUIERES.", "INTENTADLO DE NUEVO, SI QUERÉIS."},
        {4, "¡MIRA QUE TE HE AVISADO!", "¡MIRAD QUE OS HE AVISADO!"},
        {5, "¡CLARO, AL QUEDARTE SIN COMODINES...!", "¡CLARO, AL QUEDAROS SIN COMODINES...!"},
        {6, "VAYA PORVENIR EL DE UNO.", nullptr},
        {8, "QUÉ LE VAMOS A HACER, ¡SI ES QUE NO ES TAN FÁCIL!", nullptr},
        {9, "¡AY, MÍSERO DE MÍ, Y AY INFELICE!", nullptr},
        {10, "¡CLARO, AL QUEDARTE SIN COMODINES...!", "¡CLARO, AL QUEDAROS SIN COMODINES...!"},
        {11, "NO ME MIRES Y JUEGA OTRA PARTIDA.", "NO ME MIRÉIS Y JUGAD OTRA PARTIDA."},
        {12, "¡AY, NUNCA ME ACOSTUMBRARÉ A ESTO!", nullptr},
        {14, "¡SI AL MENOS HUBIERA UN COLCHÓN!", nullptr},
        {15, "BUENO, LO QUE NO TE MATA TE HACE MÁS FUERTE, DICEN...", nullptr},
    };
    for (bool plural : {false, true}) {
        // At word 12 with no wildcard and no fall, draw 1 reaches both tables; the calls only
        // serve to write them, and the entries are then read one by one.
        ponerEstado(12, 0);
        t().plural = plural;
        angustia(1);
        for (const auto& c : angustias) {
            SCOPED_TRACE(testing::Message() << "anguish " << c.entrada << " plural " << plural);
            // A null plural line means the singular one serves both.
            const char* línea = plural && c.varios != nullptr ? c.varios : c.uno;
            EXPECT_EQ(t().ComentAngus[c.entrada], QString::fromUtf8(línea));
        }
        caída(1, plural);
        for (const auto& c : caídas) {
            SCOPED_TRACE(testing::Message() << "fall " << c.entrada << " plural " << plural);
            const char* línea = plural && c.varios != nullptr ? c.varios : c.uno;
            EXPECT_EQ(t().ComentCaída[c.entrada], QString::fromUtf8(línea));
        }
    }
}

TEST_F(ComentarioFalloTest, EachCallReseedsAndDrawsWithinItsRangeWithRepeatsAllowed) {
    ponerEstado(12, 0);
    const int semillas = s.azar.semillas;
    // Two calls drawing 4 in a row both keep 4: these draws may repeat, and each call adds one
    // seed.
    s.azar.guiar(DrawPurpose::Anguish, 16, {4, 4});
    t().ComentarioAngustia();
    t().ComentarioAngustia();
    EXPECT_EQ(t().AleaAngus, 4);
    EXPECT_EQ(t().picTiluk.ToolTipText, QStringLiteral("¡QUE ME CAIGO!"));
    EXPECT_EQ(s.azar.semillas, semillas + 2);
    // With the clock moving between calls, the free draws stay within 1 to 16 and 1 to 15.
    for (int i = 0; i < 200; ++i) {
        s.reloj.avanzar(900);
        t().ComentarioAngustia();
        t().ComentarioCaída();
        ASSERT_GE(t().AleaAngus, 1);
        ASSERT_LE(t().AleaAngus, 16);
        ASSERT_GE(t().AleaCaída, 1);
        ASSERT_LE(t().AleaCaída, 15);
    }
}

TEST_F(ComentarioFalloTest, TheSixthFailureShowsTheCryInItsLabel) {
    t().ElegirModo(3);
    s.azar.guiar(DrawPurpose::Anguish, 16, {7});
    // With the anguish draw set to 7, the sixth failure on NIÑA at word 12 shows entry 7, both in
    // lblComentAngus and as picTiluk's tooltip.
    empezarEn(12, 22);  // NIÑA
    fallar(6);
    EXPECT_TRUE(t().lblComentAngus.Visible);
    EXPECT_EQ(t().lblComentAngus.Caption, QStringLiteral("¡SOCORRO!"));
    EXPECT_EQ(t().picTiluk.ToolTipText, QStringLiteral("¡SOCORRO!"));
}

// Tiluk's three kinds of line stand on white labels of their own, not on the sky.
TEST_F(ComentarioFalloTest, TheCommentLabelsAreWhiteWithTheirBoldTextSizes) {
    // The longest cry, with a name of fourteen letters, takes three lines of the 9.75-point
    // text: the label holds no more.
    const struct {
        // Held by reference, so each case reads the form's own label.
        const plataforma::Label& etiqueta;
        double tamaño;
    } casos[] = {{t().lblComentario, 12}, {t().lblComentAngus, 9.75}, {t().lblComentCaída, 9.75}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.etiqueta.Name.toStdString());
        EXPECT_EQ(c.etiqueta.Font->Size, c.tamaño);
        EXPECT_TRUE(c.etiqueta.Font->Bold);
        EXPECT_FALSE(c.etiqueta.Transparent);
        EXPECT_EQ(c.etiqueta.BackColor, plataforma::colores::Blanco);
        EXPECT_FALSE(c.etiqueta.Visible) << "no empty white box before he speaks";
    }
}

}  // namespace
