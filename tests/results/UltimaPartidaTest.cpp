// The record of finished games in "Part.rnd" and the write test at word 8.

#include "tests/harness/DiscoAveriado.h"
#include "tests/results/Resultados.h"

namespace {

using prueba::Ultima;

class UltimaPartidaTest : public prueba::Resultados {
  protected:
    // A game of mode 1 lost by a fall on word `palabra` (NIÑA, a Spanish word).
    void caerEn(int palabra) {
        empezarEn(palabra, 22);
        // The seventh miss must end the game; the ASSERT stops the caller's test here if the game
        // is still going.
        fallar(7);
        ASSERT_TRUE(t().fSinPartida);
    }
    // Ultima builds 7+14+4+3+2+12+11 = 53 bytes of fields and then 4 blanks, making the 57-byte
    // slot; only the 53 field bytes are compared.
    QByteArray partida(int k) { return registro(QStringLiteral("Part.rnd"), k, 57, 53); }
};

TEST_F(UltimaPartidaTest, OnlyGamesThatReachedWordSixAreRecorded) {
    // A fall at word 5 creates no Part.rnd and leaves the counter file holding zero.
    caerEn(5);
    EXPECT_FALSE(existe(QStringLiteral("Part.rnd")));
    EXPECT_EQ(leer(QStringLiteral("UltPart.dat")), registros::FormaContador(0));

    // The bonus screen before word 6 scored the word before it: a pleno.
    caerEn(6);
    EXPECT_EQ(cuenta(QStringLiteral("UltPart.dat")), 1);
    // The expected record has word field " 6", 15 points, one pleno, mode " 1", no time limit and
    // the program's date.
    EXPECT_EQ(partida(1), Ultima(QStringLiteral(" 6"), QStringLiteral("Ana"), 15, 1, " 1",
                                 QStringLiteral("Indefinido"), QStringLiteral("14-12-2026"))
                              .left(53));
}

TEST_F(UltimaPartidaTest, ATimeOutIsRecordedWithItsTimeLimit) {
    // This picks the one-minute limit; advancing the clock by 61000 ms passes it by one second.
    t().ElegirTiempo(1);
    empezarEn(7, 22);
    s.reloj.avanzar(61000);
    ASSERT_TRUE(t().fSinPartida);
    EXPECT_EQ(partida(1).left(7), QByteArray(" 7     "));
    // The time field starts at 7+14+4+3+2 = 30 and is 12 bytes wide.
    EXPECT_EQ(partida(1).mid(30, 12), QByteArray("1 minuto    "));
}

TEST_F(UltimaPartidaTest, TheEleventhGameLetsTheOldestGo) {
    QByteArray diez;
    // Ten old records for words 11 to 20 fill the file, and the counter says 10.
    for (int k = 1; k <= 10; ++k) diez += Ultima(QStringLiteral(" %1").arg(k + 10), "Viejo");
    escribir(QStringLiteral("Part.rnd"), diez);
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(10));
    caerEn(6);
    EXPECT_EQ(cuenta(QStringLiteral("UltPart.dat")), 10);
    EXPECT_EQ(partida(1).left(7), QByteArray(" 6     "));
    // After the eleventh game, old record k-1 sits in slot k: the tenth old one is dropped and the
    // file stays 570 bytes.
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(partida(k), diez.mid((k - 2) * 57, 53)) << k;
    EXPECT_EQ(leer(QStringLiteral("Part.rnd")).size(), 10 * 57);
}

TEST_F(UltimaPartidaTest, ASavedGameIsNotRecorded) {
    empezarEn(12, 22);
    // Setting fGuardar before Empujador ends the game as a save, which writes no record.
    t().fGuardar = true;
    t().Empujador();
    EXPECT_TRUE(t().fSinPartida);
    EXPECT_FALSE(existe(QStringLiteral("Part.rnd")));
}

TEST_F(UltimaPartidaTest, AFailedRecordTakesTheTrappedRoadWithTheLabelInFront) {
    prueba::DiscoAveriado disco(1);
    caerEn(6);
    // When the record write fails, the error label shows, fSalirError is set and the label is the
    // last of Controls.
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_TRUE(t().fSalirError);
    EXPECT_EQ(t().Controls.back(), &t().lblMensajeError);
}

TEST_F(UltimaPartidaTest, WordEightWritesTheBoardBufferOfModeTwoAsRecordTwelve) {
    // Word 9 runs no write test, so IyC.rnd is not created.
    empezarEn(9, 22);
    EXPECT_FALSE(existe(QStringLiteral("IyC.rnd")));
    // Zero bytes before any mode-2 place was read.
    empezarEn(8, 22);
    QByteArray iyc = leer(QStringLiteral("IyC.rnd"));
    // Word 8 writes record 12, so the file grows to 12 × 42 = 504 bytes.
    ASSERT_EQ(iyc.size(), 12 * 42);
    EXPECT_EQ(iyc.mid(11 * 42, 41), QByteArray(41, '\0'));
    // After the mode-2 board was shown, its last place read; the board itself is untouched.
    tablero(QStringLiteral("IyC.rnd"), QStringLiteral("UltIyC.dat"), {300, 200});
    t().EntradasCuadro[1].Activate();
    empezarEn(8, 22);
    iyc = leer(QStringLiteral("IyC.rnd"));
    EXPECT_EQ(iyc.mid(11 * 42, 41), prueba::Plaza(200, QStringLiteral("Jugador 2")).left(41));
    EXPECT_EQ(puntosDe(QStringLiteral("IyC.rnd"), 2), (QList<int>{300, 200}));
    EXPECT_FALSE(t().fSalirError);
}

TEST_F(UltimaPartidaTest, AResumedGameRunsTheWriteTestOnlyWhenItStartsAtWordEightOrBefore) {
    for (int palabra : {5, 8, 9}) {
        SCOPED_TRACE(palabra);
        QFile::remove(QStringLiteral("IyC.rnd"));
        s.azar.guion.clear();
        nuevo();
        // Resumed at `palabra`, then played on to word 9.
        t().NúmPalabra = static_cast<std::int16_t>(palabra - 1);
        t().fReanudar = true;
        p->frmCastellano.Aleator = static_cast<std::int16_t>(100 + palabra);
        t().SiguientePalabra();
        for (int siguiente = 30; t().NúmPalabra < 9; ++siguiente) {
            sortear({siguiente});
            t().SiguientePalabra();
        }
        EXPECT_EQ(existe(QStringLiteral("IyC.rnd")), palabra <= 8);
    }
}

TEST_F(UltimaPartidaTest, AFolderThatCannotBeWrittenIsFoundAtWordEight) {
    prueba::DiscoAveriado disco(1);
    empezarEn(8, 22);
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_TRUE(t().fSalirError);
    // Here the label shows but, unlike after a failed record, is not the last of Controls.
    EXPECT_NE(t().Controls.back(), &t().lblMensajeError);
}

}  // namespace
