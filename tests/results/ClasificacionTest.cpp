// Ranking a won game into its mode's honour board, as the congratulations screen closes.

#include "records/Contadores.h"
#include "tests/harness/DiscoAveriado.h"
#include "tests/results/Resultados.h"

namespace {

using prueba::Plaza;

// Each ranking test lays a board and its count file, wins a game through ganar, and reads the
// files back with the Resultados helpers.
class ClasificacionTest : public prueba::Resultados {
  protected:
    // A game of mode `modo` won with `puntos` tiluks; the congratulations screen is closed.
    void ganar(int modo, int puntos, std::int16_t tiempo = 60) {
        // The casts let callers pass plain ints. Every field the ranking reads is set before
        // frmFecha is shown, since the ranking happens as that screen closes.
        t().Modo = static_cast<std::int16_t>(modo);
        t().Tiempo = tiempo;
        t().puntos = static_cast<std::int16_t>(puntos);
        t().plenos = 12;
        t().Nombre = QStringLiteral("Nuevo  ");
        p->frmFecha.ShowModal();
    }
};

TEST_F(ClasificacionTest, TheNewResultGoesBelowEveryPlaceWithAsManyTiluksOrMore) {
    struct Caso {
        const char* nombre;
        QList<int> antes;
        int puntos;
        QList<int> después;  // the board's places afterwards, its count being their number
    };
    // Ties go after the equal scores already on the board. The count grows by one up to ten, and
    // on a full board the lowest place drops off.
    const Caso casos[] = {
        {"empty board", {}, 200, {200}},
        {"ties rank the older first", {300, 250, 250, 120}, 250, {300, 250, 250, 250, 120}},
        {"higher than every place", {300, 250}, 400, {400, 300, 250}},
        {"lower than every place of nine",
         {90, 80, 70, 60, 50, 40, 30, 20, 10},
         5,
         {90, 80, 70, 60, 50, 40, 30, 20, 10, 5}},
        {"a full board takes a better result",
         {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
         55,
         {100, 90, 80, 70, 60, 55, 50, 40, 30, 20}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        tablero(QStringLiteral("Cas.rnd"), QStringLiteral("UltCas.dat"), c.antes);
        ganar(3, c.puntos);
        EXPECT_EQ(cuenta(QStringLiteral("UltCas.dat")), c.después.size());
        EXPECT_EQ(puntosDe(QStringLiteral("Cas.rnd"), static_cast<int>(c.después.size())),
                  c.después);
        // This is the new place's zero-based index: the first equal score in the result plus the
        // equal scores already there, because the new one ranks after them. For 250 into {300,
        // 250, 250, 120} that is 1 + 2 = 3, so the place is record 4.
        const int lugar = static_cast<int>(c.después.indexOf(c.puntos) + c.antes.count(c.puntos));
        // Records lie 42 bytes apart, and only the first 41 bytes of the place are compared.
        EXPECT_EQ(registro(QStringLiteral("Cas.rnd"), lugar + 1, 42, 41),
                  Plaza(c.puntos, QStringLiteral("Nuevo"), 12, QStringLiteral("Indefinido"),
                        QStringLiteral("14-12-2026"))
                      .left(41));
    }
}

TEST_F(ClasificacionTest, AFullBoardLetsItsTenthGoAndKeepsTheCount) {
    tablero(QStringLiteral("CeI.rnd"), QStringLiteral("UltCeI.dat"),
            {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    // 95 beats every place except 100, so it takes place 2 and the old tenth, 10, falls off. Place
    // 10 then holds 20, and the file stays at ten records.
    ganar(1, 95);
    EXPECT_EQ(cuenta(QStringLiteral("UltCeI.dat")), 10);
    EXPECT_EQ(leer(QStringLiteral("CeI.rnd")).size(), 10 * 42);
    EXPECT_EQ(registro(QStringLiteral("CeI.rnd"), 10, 42, 4), QByteArray(" 20 "));
    EXPECT_EQ(registro(QStringLiteral("CeI.rnd"), 2, 42, 4), QByteArray(" 95 "));
}

TEST_F(ClasificacionTest, AFullBoardWhoseTenthEqualsTheScoreIsNotWritten) {
    tablero(QStringLiteral("CoI.rnd"), QStringLiteral("UltCoI.dat"),
            {100, 90, 80, 70, 60, 50, 40, 30, 20, 10});
    const QByteArray tableroAntes = leer(QStringLiteral("CoI.rnd"));
    // The count is written as a bare text, so any rewrite by the game would show as a different
    // file.
    escribir(QStringLiteral("UltCoI.dat"), "10");  // not in the game's own form
    // 10 ties the tenth place and new results rank below ties, so a full board has no room for it
    // and neither file changes.
    ganar(5, 10);
    EXPECT_EQ(leer(QStringLiteral("CoI.rnd")), tableroAntes);
    EXPECT_EQ(leer(QStringLiteral("UltCoI.dat")), QByteArray("10"));
    // The board shown after the diploma is the unchanged one.
    EXPECT_EQ(p->frmCuadro.lblTiluks[10].Caption, QStringLiteral("10"));
}

TEST_F(ClasificacionTest, EachModeRanksIntoItsOwnFilesWithItsTimeLimit) {
    struct Caso {
        int modo;
        const char* tablero;
        const char* contador;
        std::int16_t tiempo;
        const char* texto;
    };
    // Each time limit's text is stored padded to ten characters, starting at offset 21 of the
    // place.
    const Caso casos[] = {{1, "CeI.rnd", "UltCeI.dat", 1, "1 minuto  "},
                          {2, "IyC.rnd", "UltIyC.dat", 2, "2 minutos "},
                          {3, "Cas.rnd", "UltCas.dat", 3, "3 minutos "},
                          {4, "Ingl.rnd", "UltIng.dat", 4, "4 minutos "},
                          {5, "CoI.rnd", "UltCoI.dat", 60, "Indefinido"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tablero);
        ganar(c.modo, 120, c.tiempo);
        EXPECT_EQ(cuenta(QString::fromLatin1(c.contador)), 1);
        EXPECT_EQ(registro(QString::fromLatin1(c.tablero), 1, 42, 41).mid(21, 10),
                  QByteArray(c.texto));
        EXPECT_EQ(t().ModoHonor, c.modo);
    }
    // Mode 4 uses Ingl.rnd with UltIng.dat, so files with the names the other way round must never
    // appear.
    EXPECT_FALSE(existe(QStringLiteral("Ing.rnd")));
    EXPECT_FALSE(existe(QStringLiteral("UltIngl.dat")));
}

TEST_F(ClasificacionTest, CountsBeyondTheBoardAreHeldToItsPlaces) {
    // A count of 15, and a count of 4 over a file holding two places: neither lists ghosts.
    escribir(QStringLiteral("Cas.rnd"),
             Plaza(90, QStringLiteral("A")) + Plaza(70, QStringLiteral("B")));
    // A count of 4 sits over only two stored places. The ranking holds it to the two it reads,
    // puts 80 between them and writes a count of 3.
    escribir(QStringLiteral("UltCas.dat"), registros::FormaContador(4));
    ganar(3, 80);
    EXPECT_EQ(cuenta(QStringLiteral("UltCas.dat")), 3);
    EXPECT_EQ(puntosDe(QStringLiteral("Cas.rnd"), 3), (QList<int>{90, 80, 70}));

    tablero(QStringLiteral("Ingl.rnd"), QStringLiteral("UltIng.dat"),
            {100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 4});
    // Twelve records and a count of 15 are both held to ten places. 45 enters at place 7, and the
    // file is cut back to ten records, ending at 20.
    escribir(QStringLiteral("UltIng.dat"), registros::FormaContador(15));
    ganar(4, 45);
    EXPECT_EQ(cuenta(QStringLiteral("UltIng.dat")), 10);
    EXPECT_EQ(leer(QStringLiteral("Ingl.rnd")).size(), 10 * 42);
    EXPECT_EQ(puntosDe(QStringLiteral("Ingl.rnd"), 10),
              (QList<int>{100, 90, 80, 70, 60, 50, 45, 40, 30, 20}));
}

TEST_F(ClasificacionTest, AFailedWriteTakesTheTrappedRoadAndNeverCountsAnUnwrittenPlace) {
    // Every step before the change is decided: the new files, their syncs, the mark.
    for (int fallo = 1; fallo <= 14; ++fallo) {
        SCOPED_TRACE(fallo);
        tablero(QStringLiteral("Cas.rnd"), QStringLiteral("UltCas.dat"), {300, 100});
        // The error flags are cleared on every pass, so each pass shows that this failure set them
        // again.
        t().lblMensajeError.Visible = false;
        t().fSalirError = false;
        {
            prueba::DiscoAveriado disco(fallo);
            ganar(3, 200);
        }
        EXPECT_TRUE(t().lblMensajeError.Visible);
        EXPECT_TRUE(t().fSalirError);
        EXPECT_EQ(t().Controls.back(), &t().lblMensajeError);
        // The count still names the two old places, and they are still there.
        EXPECT_EQ(cuenta(QStringLiteral("UltCas.dat")), 2);
        // The board must match the two old places byte for byte, so no part of the 200 place may
        // remain in the file.
        EXPECT_EQ(leer(QStringLiteral("Cas.rnd")), Plaza(300, QStringLiteral("Jugador 1")) +
                                                       Plaza(100, QStringLiteral("Jugador 2")));
        // The diploma and the board are still shown.
        EXPECT_EQ(s.modal.abiertos.mid(s.modal.abiertos.size() - 3),
                  (QStringList{"frmFecha", "frmDiploma", "frmCuadro"}));
    }
}

TEST_F(ClasificacionTest, ACountDeletedDuringTheRunCountsThePlacesTheBoardHolds) {
    tablero(QStringLiteral("CoI.rnd"), QStringLiteral("UltCoI.dat"), {300, 100});
    // The count file is removed after the board is laid. The ranking then counts the two places
    // the board holds, adds the new one and writes 3, with no error shown.
    QFile::remove(QStringLiteral("UltCoI.dat"));
    ganar(5, 200);
    EXPECT_FALSE(t().lblMensajeError.Visible);
    EXPECT_EQ(cuenta(QStringLiteral("UltCoI.dat")), 3);
    EXPECT_EQ(puntosDe(QStringLiteral("CoI.rnd"), 3), (QList<int>{300, 200, 100}));
}

}  // namespace
