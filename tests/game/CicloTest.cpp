/*
 * Checks what happens between one word of a game and the next: which word is drawn, which music
 * track plays, where the letter boxes sit, what each level reveals and numbers, when saving is
 * allowed, how the board is cleared, how the level and bonus screens fall against the scenery and
 * the clock, and which scenery each stretch of five words shows. Each case drives a game through
 * the Partida fixture by starting it, solving words or failing letters, and scripts only the draws
 * its expectations depend on. Cases that loop over several settings call reiniciar first, so each
 * setting starts from a fresh game.
 */
#include "tests/game/Partida.h"

namespace {

using prueba::Partida;

class CicloTest : public Partida {};

// Word 1 is forced to NIÑA, then the next word's draws are scripted so that the first one repeats
// NIÑA; the expected state shows that repeat turned away and the second draw, PAPÁ, taken as word
// 2.
TEST_F(CicloTest, AWordAlreadyPlayedInTheGameIsDrawnAgain) {
    t().ElegirModo(3);
    sortear({22});
    nuevo();
    ASSERT_EQ(t().Palabra, QStringLiteral("NIÑA"));
    sortear({22, 9});  // NIÑA again, then PAPÁ
    resolver();
    // PalabraPunto keeps the accent and adds a full stop, Palabra drops the accent, and
    // PalabrasJuego stores the accented form; a count of 2 shows the turned-away repeat was not
    // recorded.
    EXPECT_EQ(t().PalabraPunto, QStringLiteral("PAPÁ."));
    EXPECT_EQ(t().Palabra, QStringLiteral("PAPA"));
    EXPECT_EQ(t().NúmPalabrasJuego, 2);
    EXPECT_EQ(t().PalabrasJuego[2], QStringLiteral("PAPÁ"));
}

TEST_F(CicloTest, EveryWordClosesTheTwelveTracksAndStartsOneWhileSoundIsOn) {
    QStringList cierre;
    for (int i = 1; i <= 12; ++i) cierre << QStringLiteral("sonMusica(%1) Close").arg(i);
    // Every music draw of range 12 is scripted to 12, so the track opened is Musica12.mid.
    s.azar.guiar(plataforma::DrawPurpose::MusicTrack, 12, {12});
    nuevo();
    // The twelve closes come first, for tracks 1 to 12 in order, and only then is one track
    // opened, played and sent Prev.
    EXPECT_EQ(s.sonido.órdenes.mid(0, 12), cierre);
    EXPECT_EQ(s.sonido.órdenes.mid(12), (QStringList{"sonMusica(12) Open Musica12.mid",
                                                     "sonMusica(12) Play", "sonMusica(12) Prev"}));
    EXPECT_EQ(t().NúmMúsica, 12);
    // After mnuSonido_Click the next word still sends the twelve closes but opens and plays
    // nothing, so the filter finds only the closes.
    t().mnuSonido_Click();
    s.sonido.órdenes.clear();
    resolver();
    EXPECT_EQ(s.sonido.órdenes.filter(QStringLiteral("sonMusica")), cierre);
}

TEST_F(CicloTest, TheBoxesAreCentredOverThePlayArea) {
    t().ElegirModo(3);
    for (int letras = 4; letras <= 10; ++letras) {
        SCOPED_TRACE(letras);
        reiniciar();
        t().ElegirModo(3);
        empezarEn(1, posiciónDeLongitud(vocabulario::ListaCastel(), letras));
        // The row is centred by this formula: with 4 letters, (8560 - 3120) / 2 = 2720, and each
        // box then sits 780 to the right of the one before.
        const int primera = (8560 - 780 * letras) / 2;
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(t().shpRecuadro[i].Visible, i <= letras);
            EXPECT_TRUE(t().lblLetra[i].Visible);
            if (i <= letras) {
                EXPECT_EQ(t().lblLetra[i].Left, primera + 780 * (i - 1));
                EXPECT_EQ(t().shpRecuadro[i].Left, primera + 780 * (i - 1));
            } else {
                // Boxes past the word's length are hidden, while their letter labels stay visible
                // with an empty caption.
                EXPECT_TRUE(t().lblLetra[i].Caption->isEmpty());
            }
        }
        // At word 1 in mode 3 the first and last letters show, with one underscore for each letter
        // between, as N__A for NIÑA.
        EXPECT_EQ(casillas(),
                  t().Palabra.left(1) + QString(letras - 2, '_') + t().Palabra.right(1));
    }
    // The loop ends at ten letters: (8560 - 7800) / 2 = 380 for the first box, and 380 + 780 × 9 =
    // 7400 for the tenth.
    EXPECT_EQ(t().lblLetra[1].Left, 380);
    EXPECT_EQ(t().lblLetra[10].Left, 7400);
}

TEST_F(CicloTest, EachLevelShowsItsHintsAndItsNumbers) {
    const struct {
        int palabra;
        const char* nivel;
        const char* casillas;
    } casos[] = {{1, "1", "N__A"},  {5, "1", "N__A"},  {6, "2", "N___"},
                 {10, "2", "N___"}, {11, "3", "____"}, {16, "4", "N__A"},
                 {21, "5", "N___"}, {26, "6", "____"}, {30, "6", "____"}};
    // Each stretch of five words is one level; the expected masks show levels 1 and 4 keeping both
    // ends, levels 2 and 5 only the first letter, and levels 3 and 6 none.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.palabra);
        reiniciar();
        t().ElegirModo(2);  // Spanish from word 16; before it the word is English
        const bool castellano = c.palabra > 15;
        empezarEn(c.palabra, castellano ? 22 : 2);  // NIÑA, or BOSS
        QString esperadas = QString::fromUtf8(c.casillas);
        // The masks are written for NIÑA; for BOSS, N becomes B and A becomes S, so N__A reads
        // B__S.
        if (!castellano) esperadas.replace('N', 'B').replace('A', 'S');
        EXPECT_EQ(casillas(), esperadas);
        EXPECT_EQ(t().lblNivel.Caption, QString::fromLatin1(c.nivel));
        EXPECT_EQ(t().lblPalabra.Caption, QString::number(c.palabra));
    }
}

TEST_F(CicloTest, SavingOpensFromWordThreeAtEveryWord) {
    nuevo();
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    resolver();
    // After word 1 is solved, word 2 still cannot be saved; the second solve reaches word 3 and
    // allows it.
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    resolver();
    EXPECT_TRUE(t().mnuGuardar.Enabled);
    fallar(1);
    // A failed letter stops saving again until the word is solved.
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    resolver();
    EXPECT_TRUE(t().mnuGuardar.Enabled);
}

TEST_F(CicloTest, ANewWordStartsFromACleanBoard) {
    ponerDibujos();
    nuevo();
    fallar(6);
    resolver();
    EXPECT_EQ(t().NúmPalabra, 2);
    // Six failures on word 1 must leave nothing on word 2: error labels, key borders and sizes,
    // Tiluk's place, drawing and cry, and the failure count all start over.
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(t().lblError[i].Visible);
    for (int i = 1; i <= 27; ++i) {
        EXPECT_FALSE(t().lblTecla[i].Bordered);
        EXPECT_EQ(t().lblTecla[i].Font->Size, 24);
    }
    EXPECT_FALSE(t().lblComentAngus.Visible);
    EXPECT_EQ(t().shpEmpujador1.Left, 540);
    EXPECT_EQ(t().shpEmpujador2.Width, 795);
    EXPECT_EQ(t().picTiluk.Left, 1020);
    EXPECT_EQ(t().picTiluk.Top, -60);
    EXPECT_EQ(dibujo(), QStringLiteral("Tiluk1.bmp"));
    EXPECT_EQ(t().Fallo, 0);
    EXPECT_EQ(t().puntos, 6);
}

TEST_F(CicloTest, NuevoAfterAFallSetsTheBoardUpAgain) {
    nuevo();
    fallar(7);
    // State a fallen game leaves behind, which the new game must undo.
    p->frmPuntos.f200 = true;
    t().Picture1.Visible = true;
    t().Picture5.Visible = true;
    t().Picture5.Top = 4000;
    nuevo(QStringLiteral("Luis"));
    EXPECT_EQ(t().anónimo, QStringLiteral("Ana"));
    EXPECT_FALSE(p->frmPuntos.f200);
    for (plataforma::Control* c : std::initializer_list<plataforma::Control*>{
             &t().Shape1, &t().lblTiempo, &t().Label8, &t().lblNombre, &t().lblMensajeTiem,
             &t().cmdMostrar, &t().shpMosOcul, &t().lblComodín[3]}) {
        EXPECT_TRUE(c->Visible) << c->Name.toStdString();
    }
    EXPECT_TRUE(t().cmdMostrar.Enabled);
    EXPECT_FALSE(t().lblComodín[4].Visible);
    EXPECT_FALSE(t().Picture1.Visible);
    EXPECT_FALSE(t().Picture5.Visible);
    EXPECT_EQ(t().Picture5.Top, 1230);
    EXPECT_EQ(t().lblComodín[1].ToolTipText, QStringLiteral("Comodín activo."));
    EXPECT_EQ(t().lblComodín[2].ToolTipText, QStringLiteral("Comodín inactivo."));
    EXPECT_EQ(t().lblComodín[9].ToolTipText, QStringLiteral("Comodín inactivo."));
    EXPECT_EQ(t().comodines, 3);
    EXPECT_EQ(t().lblPuntos.Caption, QStringLiteral("0"));
    EXPECT_EQ(
        t().lblMenComienzo.Caption,
        QStringLiteral(
            "Comienza a introducir letras hasta que aciertes la palabra clave. Usa los comodines "
            "(?) cuando lo desees."));
    EXPECT_FALSE(t().lblMenComienzo.Visible);  // hidden by the first letter, it stays hidden
}

TEST_F(CicloTest, TheLevelScreenComesBeforeTheSceneryAndTheBonusAndNeitherCountsAgainstTheWord) {
    nuevo();
    for (int i = 0; i < 4; ++i) resolver();
    ASSERT_EQ(t().NúmPalabra, 5);
    QStringList orden;
    // Each modal screen records which scenery is showing when it opens, then spends 20 seconds of
    // clock.
    s.modal.guiones[QStringLiteral("frmNivel")] = [&](plataforma::Form&) {
        orden << QStringLiteral("nivel, escena %1").arg(t().picFondo[3].Visible ? 3 : 2);
        s.reloj.avanzar(20000);
    };
    s.modal.guiones[QStringLiteral("frmPuntos")] = [&](plataforma::Form&) {
        orden << QStringLiteral("puntos, escena %1").arg(t().picFondo[3].Visible ? 3 : 2);
        s.reloj.avanzar(20000);
    };
    resolver();
    // The level screen opens while word 5's scenery 2 is still up, and the bonus screen opens only
    // after scenery 3 is set.
    EXPECT_EQ(orden, (QStringList{"nivel, escena 2", "puntos, escena 3"}));
    // With 40 seconds spent in the two screens and 100 ms after them, the word's clock still reads
    // zero.
    s.reloj.avanzar(100);
    EXPECT_EQ(t().lblTiempo.Caption, QStringLiteral("00:00:00"));
}

// The scenery a player sees over the five words of each stretch: one picture of the six, its
// own, laid over the play area (the fourth and the sixth reach 15 twips lower).
TEST_F(CicloTest, EveryFiveWordsBringTheirOwnSceneryWholeInItsPlace) {
    const struct {
        int escena, alto;
    } tramos[] = {{2, 5400}, {3, 5400}, {4, 5415}, {1, 5400}, {5, 5400}, {6, 5415}};
    nuevo();
    for (int palabra = 1; palabra <= 30; ++palabra) {
        ASSERT_EQ(t().NúmPalabra, palabra);
        SCOPED_TRACE(palabra);
        // Word 12, say, gives (12 - 1) / 5 = 2, the third stretch, whose scenery 4 is 5415 high.
        const auto& tramo = tramos[(palabra - 1) / 5];
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(t().picFondo[i].Visible, i == tramo.escena) << i;
        const plataforma::Image& escena = t().picFondo[tramo.escena];
        EXPECT_EQ(escena.Picture->Source, QStringLiteral(":/art/picFondo%1.png").arg(tramo.escena));
        EXPECT_EQ(escena.Left, 30);
        EXPECT_EQ(escena.Top, 2985);
        EXPECT_EQ(escena.Width, 8550);
        EXPECT_EQ(escena.Height, tramo.alto);
        s.reloj.avanzar(2000);
        resolver();
    }
}

// A game that fell in the fourth or the last stretch leaves none of its scenery behind: the
// next game starts on the first stretch's alone.
TEST_F(CicloTest, ANewGameAfterAFallShowsOnlyTheFirstScenery) {
    // Word 18 lies in the fourth stretch and word 28 in the sixth, with sceneries 1 and 6.
    for (int palabra : {18, 28}) {
        SCOPED_TRACE(palabra);
        reiniciar();
        t().ElegirModo(3);
        empezarEn(palabra, 22);
        fallar(7);
        ASSERT_TRUE(t().fSinPartida);
        nuevo(QStringLiteral("Luis"));
        // Only scenery 2, that of words 1 to 5, may be visible.
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(t().picFondo[i].Visible, i == 2) << i;
    }
}

}  // namespace
