/*
 * Plays a whole thirty-word game in each of the five modes, solving every word with no miss. For
 * each word it records the language given, the words that opened the level screen and the
 * background scene shown. At the end it checks the scores, wildcards, bonus screens and the state
 * the window is left in.
 */
#include "tests/game/Partida.h"

namespace {

using juego::Tiluk;

struct Modo {
    int modo;
    const char* lenguas;        // C Spanish, I English, word by word
    const char* nivelesVistos;  // word numbers that open the level screen
};

// Each instance runs the same game with one Modo row as its parameter.
class PartidaCompletaTest : public prueba::Partida, public ::testing::WithParamInterface<Modo> {};

TEST_P(PartidaCompletaTest, ThirtyWordsWithoutAFailureWinTheGame) {
    // Pose bitmaps are written so the pictures can be loaded during play.
    ponerDibujos();
    t().ElegirModo(GetParam().modo);
    QStringList niveles;
    // Notes the word number each time the level screen opens.
    s.modal.guiones[QStringLiteral("frmNivel")] = [&](plataforma::Form&) {
        niveles << QString::number(t().NúmPalabra);
    };
    nuevo();
    QString lenguas;
    QString escenas;
    for (int palabra = 1; palabra <= 30; ++palabra) {
        ASSERT_EQ(t().NúmPalabra, palabra);
        ASSERT_FALSE(t().fSinPartida);
        // Exactly one frame shows; frame 1 visible marks a Spanish word and comes with an empty
        // translation.
        lenguas += t().lblTapa1.Visible ? 'C' : 'I';
        EXPECT_NE(t().lblTapa1.Visible, t().lblTapa2.Visible);
        EXPECT_EQ(t().Traducción.isEmpty(), t().lblTapa1.Visible);
        // Appends the index of every background visible for this word.
        for (int i = 1; i <= 6; ++i) {
            if (t().picFondo[i].Visible) escenas += QString::number(i);
        }
        EXPECT_EQ(t().lblPalabra.Caption, QString::number(palabra));
        s.reloj.avanzar(2000);
        resolver();
    }
    EXPECT_EQ(lenguas, QString::fromLatin1(GetParam().lenguas));
    EXPECT_EQ(niveles.join(' '), QString::fromLatin1(GetParam().nivelesVistos));
    EXPECT_EQ(escenas, QStringLiteral("222223333344444111115555566666"));
    EXPECT_EQ(t().NúmPalabra, 31);
    EXPECT_TRUE(t().fSinPartida);
    EXPECT_EQ(t().Label5.Caption,
              QStringLiteral("¡Enhorabuena, lo has conseguido! ¿Otra partida?"));
    // Thirty plenos at 15 each give 450.
    EXPECT_EQ(t().puntos, 450);
    EXPECT_EQ(t().plenos, 30);
    EXPECT_EQ(t().lblPuntos.Caption, QStringLiteral("450"));
    EXPECT_EQ(t().lblPlenos.Caption, QStringLiteral("30"));
    // 3 to start, one at word 16, one at 200 tiluks; pleno wildcards stop at ten boxes.
    EXPECT_EQ(t().comodines, 10);
    EXPECT_FALSE(t().picTiluk.Visible);
    EXPECT_FALSE(t().tmrTiempo.Enabled);
    EXPECT_TRUE(t().mnuNuevo.Enabled);
    EXPECT_TRUE(t().EntradasModo[0].Enabled);
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    EXPECT_EQ(t().Caídas, 0);
    // The bonus screen opens for 29 of the 30 words.
    EXPECT_EQ(s.modal.abiertos.count(QStringLiteral("frmPuntos")), 29);
}

// Modes 1 and 2 open a level every five words and modes 3 to 5 every ten; mode 5 alternates
// languages word by word.
INSTANTIATE_TEST_SUITE_P(
    CincoModos, PartidaCompletaTest,
    ::testing::Values(Modo{1, "CCCCCCCCCCCCCCCIIIIIIIIIIIIIII", "1 6 11 16 21 26"},
                      Modo{2, "IIIIIIIIIIIIIIICCCCCCCCCCCCCCC", "1 6 11 16 21 26"},
                      Modo{3, "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", "1 11 21"},
                      Modo{4, "IIIIIIIIIIIIIIIIIIIIIIIIIIIIII", "1 11 21"},
                      Modo{5, "CICICICICICICICICICICICICICICI", "1 11 21"}));

}  // namespace
