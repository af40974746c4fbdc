// The last-games list: a row per finished game in "Part.rnd", each field in its cell.

#include "tests/results/Resultados.h"

namespace {

using prueba::Ultima;

// Fixture giving short names for the main window and the last-games form.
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
    // Each game adds 510 twips. With 3 games the height is 3285 + 1530 = 4815 and the buttons sit
    // at 2130 + 1530 = 3660. With 10 games it is 3285 + 5100 = 8385.
    for (const Caso& c : {Caso{0, 3285, 2130}, Caso{3, 4815, 3660}, Caso{10, 8385, 7230}}) {
        SCOPED_TRACE(c.juegos);
        QByteArray b;
        // Game k gets the word " k+5", so the rows can be told apart.
        for (int k = 1; k <= c.juegos; ++k) b += Ultima(QStringLiteral(" %1").arg(k + 5), "Ana");
        escribir(QStringLiteral("Part.rnd"), b);
        escribir(QStringLiteral("UltPart.dat"),
                 registros::FormaContador(static_cast<std::int16_t>(c.juegos)));
        f().Load();
        EXPECT_EQ(f().AltoVentana, c.alto);
        // The client height is the window height less the frame.
        EXPECT_EQ(f().ClientHeight, c.alto - resultados::kMarcoVentana);
        EXPECT_EQ(f().cmdAceptar.Top, c.botones);
        EXPECT_EQ(f().cmdImprimir.Top, c.botones);
        // The print button's shape sits 60 twips above the buttons.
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
    // The second and third rows pass no time or date, and both show the same values.
    EXPECT_EQ(columna(f().lblTiempo), (QStringList{"Indefinido", "1 minuto", "1 minuto"}));
    EXPECT_EQ(columna(f().lblFecha), (QStringList{"28-12-2026", "1-2-2026", "1-2-2026"}));
}

TEST_F(ListaUltimasTest, CountsBeyondTheListAreHeldToItsGames) {
    escribir(QStringLiteral("Part.rnd"), Ultima(QStringLiteral(" 8"), "Ana"));
    // The count claims 4 games, but only one record exists. One row shows, and no error is raised.
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(4));
    f().Load();
    EXPECT_EQ(columna(f().lblPalabra), QStringList{"8"});
    EXPECT_FALSE(tl().fSalirError);
    f().Unload();
}

TEST_F(ListaUltimasTest, AMissingCountShowsTheErrorAndStillOpensTheListEmpty) {
    // Without the count file, opening the list shows the error and still opens the list.
    QFile::remove(QStringLiteral("UltPart.dat"));
    tl().mnuÚltimas.Activate();
    EXPECT_TRUE(s.modal.abiertos.contains(QStringLiteral("frmÚltimas")));
    EXPECT_TRUE(tl().lblMensajeError.Visible);
    EXPECT_TRUE(tl().fSalirError);
    // The error label is placed last in the main window's control list.
    EXPECT_EQ(tl().Controls.back(), &tl().lblMensajeError);
    // The zero-game height, as in the first case of the growth test.
    EXPECT_EQ(f().AltoVentana, 3285);
}

TEST_F(ListaUltimasTest, AceptarEnterEscAndTheCloseBoxCloseTheList) {
    escribir(QStringLiteral("Part.rnd"), Ultima(QStringLiteral(" 8"), "Ana"));
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(1));
    // The helper checks every way of closing, loading the list again before each one.
    cierraPorCualquierVía(f(), f().cmdAceptar, [this] { f().Load(); });
}

TEST_F(ListaUltimasTest, OnlyAPrintMadeClosesTheList) {
    // Closing after a print dialog that is cancelled does not happen; only a print that is made
    // closes the list.
    soloUnaImpresiónCierra(f(), f().cmdImprimir, [this] { f().Load(); });
}

}  // namespace
