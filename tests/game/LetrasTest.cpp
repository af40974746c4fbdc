/*
 * Drives the main game window with typed keys and screen-keyboard clicks, and checks four things:
 * how a letter is matched against the word's hidden boxes, how it is counted as a hit or a miss,
 * how its key is marked, and when it is ignored. Each test starts from the Partida fixture, which
 * leaves the program past its splash. empezarEn starts a game at a chosen word number and list
 * position, and casillas reads the boxes back as a string with "_" for each empty one. Counters
 * such as Fallo, Aciertos, NúmLetrasUsadas and ModoHonor are read from the window after each key.
 */
#include "tests/game/Partida.h"

namespace {

using prueba::Partida;

class LetrasTest : public Partida {};

// Each row types one letter at a known word and level hint, then compares the boxes, misses, hits
// and message. The hit count is checked against how many boxes newly show the uppercased letter.
// For "P" on PAPÁ, "P__A" has one P and "P_PA" has two, so only one hit is expected; the hint box
// is not counted again.
TEST_F(LetrasTest, EachCheckerComparesOnlyThePositionsTheLevelHides) {
    const struct {
        int palabra;  // word number in mode 1: 1-5 first and last shown, 6-10 first, 11-15 none
        int posición;
        const char* tecla;
        const char* antes;
        const char* después;
        int fallos;
    } casos[] = {
        {1, 22, "N", "N__A", "N__A", 1},  // NIÑA: a letter found only in a hint box misses
        {1, 22, "ñ", "N__A", "N_ÑA", 0},      {6, 22, "N", "N___", "N___", 1},
        {6, 22, "a", "N___", "N__A", 0},      {11, 22, "N", "____", "N___", 0},
        {1, 9, "P", "P__A", "P_PA", 0},        // PAPÁ: only the hidden P is revealed
        {11, 9, "A", "____", "_A_A", 0},       // both A are revealed at once
        {6, 552, "A", "A_____", "A____A", 0},  // ÁGUILA: the accent is stripped for matching
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.tecla) + " on word " + std::to_string(c.palabra));
        // A fresh program per case, so a letter typed in an earlier row is not treated as a
        // repeat.
        reiniciar();
        empezarEn(c.palabra, c.posición);
        ASSERT_EQ(casillas(), QString::fromUtf8(c.antes));
        // Taken before the key so that only the hits from this one letter are compared.
        const auto aciertos = t().Aciertos;
        teclear(QString::fromUtf8(c.tecla));
        EXPECT_EQ(casillas(), QString::fromUtf8(c.después));
        EXPECT_EQ(t().Fallo, c.fallos);
        EXPECT_EQ(t().Aciertos - aciertos,
                  QString::fromUtf8(c.después).count(QString::fromUtf8(c.tecla).toUpper()) -
                      QString::fromUtf8(c.antes).count(QString::fromUtf8(c.tecla).toUpper()));
        // A row with no miss expects "Bien." even when nothing is revealed, as with "N" on a word
        // showing no hints.
        EXPECT_EQ(t().Label5.Caption, c.fallos ? QStringLiteral("Mal.") : QStringLiteral("Bien."));
    }
}

TEST_F(LetrasTest, ASolvedWordShowsItselfBeepsAndMovesOn) {
    t().mnuSonido_Click();  // the beep sounds with sound off too
    nuevo();
    // SiguientePalabra advances from this number, so the word played is word 2.
    t().NúmPalabra = 1;
    sortear({2});  // BOSS, English, at word 2 of mode 4
    t().ElegirModo(4);
    t().SiguientePalabra();
    ASSERT_EQ(casillas(), QStringLiteral("B__S"));
    // A letter not in BOSS, so the word is solved later with one miss on it.
    teclear(QStringLiteral("x"));
    const int pitidos = s.dialogos.pitidos;
    // Queues the draw used once BOSS is solved, which sets up word 3 as BROCHURE.
    sortear({3});
    // O and S fill "B__S"; the beep count then rises by exactly one on solving.
    teclear(QStringLiteral("os"));
    EXPECT_EQ(s.dialogos.pitidos, pitidos + 1);
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("Palabra acertada: BOSS. Jefe."));
    EXPECT_EQ(t().NúmPalabra, 3);
    EXPECT_EQ(t().Palabra, QStringLiteral("BROCHURE"));
    EXPECT_EQ(t().puntos, 15 + 11);  // word 1 was scored when word 2 was set up
}

// Before a game starts, the key still brings ModoHonor from 5 to 3 but records no letter.
TEST_F(LetrasTest, KeysAreIgnoredOutsideAGameDuringTheAnguishAndWhileAWildcardIsArmed) {
    t().ElegirModo(3);
    t().ModoHonor = 5;
    teclear(QStringLiteral("A"));
    EXPECT_EQ(t().ModoHonor, 3);
    EXPECT_EQ(t().NúmLetrasUsadas, 0);

    empezarEn(1, 22);
    // Each blocking state is set up in turn and cleared at the end of the loop, so the second one
    // is tested alone.
    for (auto prepara : std::initializer_list<std::function<void()>>{
             [&] { t().NúmAngustia = 1; },
             [&] { t().fComodín = true; },
         }) {
        prepara();
        t().ModoHonor = 5;
        teclear(QStringLiteral("I"));
        t().lblTecla_Click(25);
        EXPECT_EQ(t().ModoHonor, 3);
        EXPECT_EQ(t().NúmLetrasUsadas, 0);
        t().NúmAngustia = 0;
        t().fComodín = false;
    }
    // Characters outside the keyboard's 27 letters, including accented ones, are never recorded,
    // even though an accented word's letters are matched without the accent.
    for (const char* nada : {"á", "1", " ", "-", "ü"}) {
        teclear(QString::fromUtf8(nada));
        EXPECT_EQ(t().NúmLetrasUsadas, 0) << nada;
    }
}

TEST_F(LetrasTest, ARepeatedLetterCostsNothingAndLeavesSavingOpen) {
    t().ElegirModo(3);
    empezarEn(3, 22);
    t().lblTecla_Click(25);  // I
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    // Saving is turned back on by hand, so the test shows that a repeated letter does not close it
    // again.
    t().mnuGuardar.Enabled = true;
    teclear(QStringLiteral("i"));
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("Repetida."));
    EXPECT_EQ(t().NúmLetrasUsadas, 1);
    EXPECT_EQ(t().Fallo, 0);
    EXPECT_TRUE(t().mnuGuardar.Enabled);
    // The key keeps its used-letter mark: bordered, with its font shrunk to 18 from the 24 of an
    // unused key.
    EXPECT_TRUE(t().lblTecla[25].Bordered);
    EXPECT_EQ(t().lblTecla[25].Font->Size, 18);
}

TEST_F(LetrasTest, TheFirstLetterHidesTheHintsAndClosesSaving) {
    t().ElegirModo(3);
    empezarEn(3, 22);
    ASSERT_TRUE(t().mnuGuardar.Enabled);
    // The error label and exit flag are set first, so the test shows that the first letter hides
    // the label but leaves the flag alone.
    t().lblMensajeError.Visible = true;
    t().fSalirError = true;
    teclear(QStringLiteral("z"));  // a miss
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    EXPECT_FALSE(t().lblMenComienzo.Visible);
    EXPECT_FALSE(t().lblComentario.Visible);
    EXPECT_FALSE(t().lblMensajeError.Visible);
    EXPECT_TRUE(t().fSalirError);
    // Z is key 22, so even a miss marks its key.
    EXPECT_TRUE(t().lblTecla[22].Bordered);
}

TEST_F(LetrasTest, TheKeyboardShowsAndHidesWithAKeyClickEvenWithSoundOff) {
    t().mnuSonido_Click();
    nuevo();
    // The log is cleared after the game starts, so only the two clicks below are compared.
    s.sonido.órdenes.clear();
    t().KeyPress(13);  // Enter presses MOSTRAR, the default button
    EXPECT_TRUE(t().lblTecla[27].Visible);
    EXPECT_TRUE(t().shpTecla[1].Visible);
    EXPECT_TRUE(t().lblTeclado.Visible);
    EXPECT_TRUE(t().cmdOcultar.Visible);
    EXPECT_FALSE(t().cmdMostrar.Visible);
    // After showing, the last control in the window's list is key 27.
    EXPECT_EQ(t().Controls.back(), &t().lblTecla[27]);
    t().cmdOcultar.Click();
    EXPECT_FALSE(t().lblTecla[1].Visible);
    EXPECT_FALSE(t().linTeclado.Visible);
    EXPECT_TRUE(t().cmdMostrar.Visible);
    const QStringList clic = {"sonTeclado Open Teclado.wav", "sonTeclado Play", "sonTeclado Prev"};
    // Each toggle plays the same open, play and rewind sequence, even with sound off.
    EXPECT_EQ(s.sonido.órdenes, clic + clic);
}

TEST_F(LetrasTest, KeysOfTheScreenKeyboardPlayTheirLetters) {
    t().ElegirModo(3);
    // In mode 3, word 21 falls in the levels that give no hint, so all four letters must be typed.
    empezarEn(21, 22);  // NIÑA with no hint
    for (int tecla : {11, 12, 25, 23}) t().lblTecla_Click(tecla);
    EXPECT_EQ(t().Fallo, 0);
    EXPECT_EQ(t().NúmPalabra, 22);
}

TEST_F(LetrasTest, EveryKeyOfTheScreenKeyboardPlaysAndMarksItsLetter) {
    const QString teclado = QStringLiteral("BCDFGHJKLMNÑPQRSTVWXYZAEIOU");
    for (int tecla = 1; tecla <= 27; ++tecla) {
        SCOPED_TRACE(tecla);
        // A new Programa for each key, so that no used letter or key mark carries over; the next
        // two lines repeat what SetUp does.
        p = std::make_unique<Programa>(s.servicios);
        iniciar();
        p->frmPresenta.Form_Click();
        empezarEn(1, 22);  // NIÑA, whose two hidden letters differ
        // The keyboard is shown before its key is clicked.
        t().cmdMostrar.Click();
        t().lblTecla[tecla].Click();
        // The string holds the keys' letters in index order, so key n is character n-1.
        EXPECT_EQ(t().LetrasUsadas[1], teclado.mid(tecla - 1, 1));
        for (int i = 1; i <= 27; ++i) {
            EXPECT_EQ(t().lblTecla[i].Bordered, i == tecla) << i;
            EXPECT_EQ(t().lblTecla[i].Font->Size, i == tecla ? 18 : 24) << i;
        }
    }
}

TEST_F(LetrasTest, TypedLettersMarkTheirKeysUpToBothEnds) {
    empezarEn(1, 22);
    // B and U are keys 1 and 27, the two ends of the key array.
    teclear(QStringLiteral("bu"));
    EXPECT_TRUE(t().lblTecla[1].Bordered);
    EXPECT_TRUE(t().lblTecla[27].Bordered);
    EXPECT_EQ(t().lblTecla[1].Font->Size, 18);
    EXPECT_EQ(t().lblTecla[27].Font->Size, 18);
}

}  // namespace
