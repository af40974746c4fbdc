// The record of finished games in "Part.rnd", the write test at word 8, and the last-games
// list that shows them.

#include "tests/harness/DiscoAveriado.h"
#include "tests/results/Resultados.h"

namespace {

using prueba::Ultima;

class UltimaPartidaTest : public prueba::Resultados {
  protected:
    // A game of mode 1 lost by a fall on word `palabra` (NIÑA, a Spanish word).
    void caerEn(int palabra) {
        empezarEn(palabra, 22);
        fallar(7);
        ASSERT_TRUE(t().fSinPartida);
    }
    QByteArray partida(int k) { return registro(QStringLiteral("Part.rnd"), k, 57, 53); }
};

TEST_F(UltimaPartidaTest, OnlyGamesThatReachedWordSixAreRecorded) {
    caerEn(5);
    EXPECT_FALSE(existe(QStringLiteral("Part.rnd")));
    EXPECT_EQ(leer(QStringLiteral("UltPart.dat")), registros::FormaContador(0));

    // The bonus screen before word 6 scored the word before it: a pleno.
    caerEn(6);
    EXPECT_EQ(cuenta(QStringLiteral("UltPart.dat")), 1);
    EXPECT_EQ(partida(1), Ultima(QStringLiteral(" 6"), QStringLiteral("Ana"), 15, 1, " 1",
                                 QStringLiteral("Indefinido"), QStringLiteral("14-12-2026"))
                              .left(53));
}

TEST_F(UltimaPartidaTest, ATimeOutIsRecordedWithItsTimeLimit) {
    t().mnuUnMinuto_Click();
    empezarEn(7, 22);
    s.reloj.avanzar(61000);
    ASSERT_TRUE(t().fSinPartida);
    EXPECT_EQ(partida(1).left(7), QByteArray(" 7     "));
    EXPECT_EQ(partida(1).mid(30, 12), QByteArray("1 minuto    "));
}

TEST_F(UltimaPartidaTest, TheEleventhGameLetsTheOldestGo) {
    QByteArray diez;
    for (int k = 1; k <= 10; ++k) diez += Ultima(QStringLiteral(" %1").arg(k + 10), "Viejo");
    escribir(QStringLiteral("Part.rnd"), diez);
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(10));
    caerEn(6);
    EXPECT_EQ(cuenta(QStringLiteral("UltPart.dat")), 10);
    EXPECT_EQ(partida(1).left(7), QByteArray(" 6     "));
    for (int k = 2; k <= 10; ++k) EXPECT_EQ(partida(k), diez.mid((k - 2) * 57, 53)) << k;
    EXPECT_EQ(leer(QStringLiteral("Part.rnd")).size(), 10 * 57);
}

TEST_F(UltimaPartidaTest, ASavedGameIsNotRecorded) {
    empezarEn(12, 22);
    t().fGuardar = true;
    t().Empujador();
    EXPECT_TRUE(t().fSinPartida);
    EXPECT_FALSE(existe(QStringLiteral("Part.rnd")));
}

TEST_F(UltimaPartidaTest, AFailedRecordTakesTheTrappedRoadWithTheLabelInFront) {
    prueba::DiscoAveriado disco(1);
    caerEn(6);
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_TRUE(t().fSalirError);
    EXPECT_EQ(t().Controls.back(), &t().lblMensajeError);
}

TEST_F(UltimaPartidaTest, WordEightWritesTheBoardBufferOfModeTwoAsRecordTwelve) {
    empezarEn(9, 22);
    EXPECT_FALSE(existe(QStringLiteral("IyC.rnd")));
    // Zero bytes before any mode-2 place was read.
    empezarEn(8, 22);
    QByteArray iyc = leer(QStringLiteral("IyC.rnd"));
    ASSERT_EQ(iyc.size(), 12 * 42);
    EXPECT_EQ(iyc.mid(11 * 42, 41), QByteArray(41, '\0'));
    // After the mode-2 board was shown, its last place read; the board itself is untouched.
    tablero(QStringLiteral("IyC.rnd"), QStringLiteral("UltIyC.dat"), {300, 200});
    t().mnuInglésCasteHonor.Activate();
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
    EXPECT_NE(t().Controls.back(), &t().lblMensajeError);
}

class ListaUltimasTest : public prueba::Resultados {
  protected:
    juego::Tiluk& tl() { return t(); }
    resultados::frmÚltimas& f() { return p->frmÚltimas; }
};

TEST_F(ListaUltimasTest, TheWindowGrowsARowPerGame) {
    struct Caso {
        int juegos;
        int alto;
        int botones;
    };
    for (const Caso& c : {Caso{0, 3285, 2130}, Caso{3, 4815, 3660}, Caso{10, 8385, 7230}}) {
        SCOPED_TRACE(c.juegos);
        QByteArray b;
        for (int k = 1; k <= c.juegos; ++k) b += Ultima(QStringLiteral(" %1").arg(k + 5), "Ana");
        escribir(QStringLiteral("Part.rnd"), b);
        escribir(QStringLiteral("UltPart.dat"),
                 registros::FormaContador(static_cast<std::int16_t>(c.juegos)));
        f().Load();
        EXPECT_EQ(f().AltoVentana, c.alto);
        EXPECT_EQ(f().ClientHeight, c.alto - resultados::kMarcoVentana);
        EXPECT_EQ(f().cmdAceptar.Top, c.botones);
        EXPECT_EQ(f().cmdImprimir.Top, c.botones);
        EXPECT_EQ(f().shpImprimir.Top, c.botones - 60);
        EXPECT_EQ(columna(f().lblPalabra).size(), c.juegos);
        f().Unload();
    }
}

TEST_F(ListaUltimasTest, EachCellShowsItsFieldTrimmedAndTheModeByName) {
    escribir(QStringLiteral("Part.rnd"),
             Ultima(QStringLiteral("FINAL"), "Ana y Luis", 450, 30, " 3",
                    QStringLiteral("Indefinido"), QStringLiteral("28-12-2026")) +
                 Ultima(QStringLiteral(" 12"), "Pepe", 97, 4, "  ") +
                 Ultima(QStringLiteral(" 7"), "Eva", 40, 1, " 9"));
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(3));
    tl().mnuÚltimas.Activate();
    ASSERT_TRUE(s.modal.abiertos.contains(QStringLiteral("frmÚltimas")));
    EXPECT_EQ(columna(f().lblPalabra), (QStringList{"FINAL", "12", "7"}));
    EXPECT_EQ(columna(f().lblNombre), (QStringList{"Ana y Luis", "Pepe", "Eva"}));
    EXPECT_EQ(columna(f().lblTiluks), (QStringList{"450", "97", "40"}));
    EXPECT_EQ(columna(f().lblPlenos), (QStringList{"30", "4", "1"}));
    // A mode of blanks or out of range leaves its cell empty and the rest filled.
    EXPECT_EQ(columna(f().lblModo), (QStringList{"Castellano", "", ""}));
    EXPECT_EQ(columna(f().lblTiempo), (QStringList{"Indefinido", "1 minuto", "1 minuto"}));
    EXPECT_EQ(columna(f().lblFecha), (QStringList{"28-12-2026", "1-2-2026", "1-2-2026"}));
}

TEST_F(ListaUltimasTest, CountsBeyondTheListAreHeldToItsGames) {
    escribir(QStringLiteral("Part.rnd"), Ultima(QStringLiteral(" 8"), "Ana"));
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(4));
    f().Load();
    EXPECT_EQ(columna(f().lblPalabra), QStringList{"8"});
    EXPECT_FALSE(tl().fSalirError);
    f().Unload();
}

TEST_F(ListaUltimasTest, AMissingCountShowsTheErrorAndStillOpensTheListEmpty) {
    QFile::remove(QStringLiteral("UltPart.dat"));
    tl().mnuÚltimas.Activate();
    EXPECT_TRUE(s.modal.abiertos.contains(QStringLiteral("frmÚltimas")));
    EXPECT_TRUE(tl().lblMensajeError.Visible);
    EXPECT_TRUE(tl().fSalirError);
    EXPECT_EQ(tl().Controls.back(), &tl().lblMensajeError);
    EXPECT_EQ(f().AltoVentana, 3285);
}

TEST_F(ListaUltimasTest, AceptarEnterEscAndTheCloseBoxCloseTheList) {
    escribir(QStringLiteral("Part.rnd"), Ultima(QStringLiteral(" 8"), "Ana"));
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(1));
    cierraPorCualquierVía(f(), f().cmdAceptar, [this] { f().Load(); });
}

TEST_F(ListaUltimasTest, OnlyAPrintMadeClosesTheList) {
    soloUnaImpresiónCierra(f(), f().cmdImprimir, [this] { f().Load(); });
}

}  // namespace
