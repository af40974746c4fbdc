// The honour board screen: its rows, RESTABLECER and printing, and the menus that open it.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/harness/DiscoAveriado.h"
#include "tests/results/Resultados.h"

namespace {

using prueba::Plaza;

class CuadroTest : public prueba::Resultados {
  protected:
    // f() is the board form, and cargar sets which mode's board is shown before loading it.
    resultados::frmCuadro& f() { return p->frmCuadro; }
    void cargar(int modo) {
        t().ModoHonor = static_cast<std::int16_t>(modo);
        f().Load();
    }
};

TEST_F(CuadroTest, TheWindowGrowsARowPerPlaceAndOffersRestablecerWhenFull) {
    struct Caso {
        int plazas, alto, botones;
        bool restablecer;
    };
    // Each place adds 510 to the window height and moves the buttons down by the same amount. With
    // 0 places they are 3285 and 2130, and with 3 places 3285 + 1530 = 4815 and 3660.
    for (const Caso& c : {Caso{0, 3285, 2130, false}, Caso{3, 4815, 3660, false},
                          Caso{9, 7875, 6720, false}, Caso{10, 8385, 7230, true}}) {
        SCOPED_TRACE(c.plazas);
        QList<int> puntos;
        for (int k = 0; k < c.plazas; ++k) puntos << 300 - 10 * k;
        tablero(QStringLiteral("Cas.rnd"), QStringLiteral("UltCas.dat"), puntos);
        cargar(3);
        EXPECT_EQ(f().AltoVentana, c.alto);
        EXPECT_EQ(f().ClientHeight, c.alto - resultados::kMarcoVentana);
        for (auto* b : {&f().cmdAceptar, &f().cmdImprimir, &f().cmdRestablecer})
            EXPECT_EQ(b->Top, c.botones);
        EXPECT_EQ(f().shpAceptar.Top, c.botones - 60);
        // RESTABLECER and its shape are offered only at ten places, on a full board.
        EXPECT_EQ(f().cmdRestablecer.Visible, c.restablecer);
        EXPECT_EQ(f().shpRestablecer.Visible, c.restablecer);
        EXPECT_EQ(columna(f().lblTiluks).size(), c.plazas);
        EXPECT_EQ(f().Label2.Caption, QStringLiteral("Castellano"));
        // The form is unloaded after each case, so the next Load starts from nothing.
        f().Unload();
    }
}

TEST_F(CuadroTest, EachPlaceIsShownTrimmedFromTheFilesOfItsMode) {
    escribir(QStringLiteral("Ingl.rnd"),
             Plaza(250, QStringLiteral("Ana y Luis"), 7, QStringLiteral("1 minuto"),
                   QStringLiteral("28-12-2026")) +
                 Plaza(90, QStringLiteral("Pepe"), 12));
    escribir(QStringLiteral("UltIng.dat"), registros::FormaContador(2));
    // Menu entry 3 opens the English board, mode 4, which reads Ingl.rnd and UltIng.dat.
    t().EntradasCuadro[3].Activate();
    EXPECT_EQ(t().ModoHonor, 4);
    ASSERT_TRUE(s.modal.abiertos.contains(QStringLiteral("frmCuadro")));
    EXPECT_EQ(f().Label2.Caption, QStringLiteral("Inglés"));
    EXPECT_EQ(columna(f().lblTiluks), (QStringList{"250", "90"}));
    EXPECT_EQ(columna(f().lblNombre), (QStringList{"Ana y Luis", "Pepe"}));
    EXPECT_EQ(columna(f().lblPlenos), (QStringList{"7", "12"}));
    // The second place was laid without a time or a date, so it shows the values Plaza writes when
    // those are left out.
    EXPECT_EQ(columna(f().lblTiempo), (QStringList{"1 minuto", "Indefinido"}));
    EXPECT_EQ(columna(f().lblFecha), (QStringList{"28-12-2026", "1-2-2026"}));
    EXPECT_FALSE(existe(QStringLiteral("Ing.rnd")));
}

TEST_F(CuadroTest, EveryHonourMenuOpensTheBoardOfItsMode) {
    struct Caso {
        std::size_t menu;  // its entry in the Cuadros de honor menu
        int modo;
        const char* nombre;
    };
    const Caso casos[] = {
        {0, 1, "Castellano e inglés"}, {1, 2, "Inglés y castellano"},
        {2, 3, "Castellano"},          {3, 4, "Inglés"},
        {4, 5, "Castellano o inglés"},
    };
    QString visto;
    // The script runs while the board is open modally and records its caption before the menu call
    // returns.
    s.modal.guiones[QStringLiteral("frmCuadro")] = [&](plataforma::Form&) {
        visto = f().Label2.Caption;
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        t().EntradasCuadro[c.menu].Activate();
        EXPECT_EQ(t().ModoHonor, c.modo);
        EXPECT_EQ(visto, QString::fromUtf8(c.nombre));
    }
}

TEST_F(CuadroTest, RestablecerBlanksTheTenPlacesWritesZeroAndCloses) {
    QList<int> puntos;
    for (int k = 0; k < 12; ++k) puntos << 300 - 10 * k;
    tablero(QStringLiteral("IyC.rnd"), QStringLiteral("UltIyC.dat"), puntos);
    // Twelve records but a count of 10, so the reset must touch only the first ten slots.
    escribir(QStringLiteral("UltIyC.dat"), registros::FormaContador(10));
    const QByteArray antes = leer(QStringLiteral("IyC.rnd"));
    cargar(2);
    ASSERT_TRUE(f().cmdRestablecer.Visible);
    f().cmdRestablecer.Click();
    EXPECT_FALSE(f().IsLoaded());
    const QByteArray después = leer(QStringLiteral("IyC.rnd"));
    ASSERT_EQ(después.size(), antes.size());
    // Slot k starts at byte (k - 1) * 42. The file keeps its size, so the reset writes over the
    // slots rather than cutting the file.
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(después.mid((k - 1) * 42, 41), QByteArray(41, ' '));
    EXPECT_EQ(después.mid(10 * 42), antes.mid(10 * 42));  // slots 11 and 12 untouched
    EXPECT_EQ(leer(QStringLiteral("UltIyC.dat")), registros::FormaContador(0));
    EXPECT_EQ(f().Ult[1], 0);
    // The next opening is empty and offers no reset.
    cargar(2);
    EXPECT_EQ(f().AltoVentana, 3285);
    EXPECT_FALSE(f().cmdRestablecer.Visible);
    f().Unload();
}

TEST_F(CuadroTest, AFailedResetTakesTheTrappedRoadAndStillCloses) {
    QList<int> puntos;
    for (int k = 0; k < 10; ++k) puntos << 300 - 10 * k;
    tablero(QStringLiteral("CoI.rnd"), QStringLiteral("UltCoI.dat"), puntos);
    const QByteArray antes = leer(QStringLiteral("CoI.rnd"));
    cargar(5);
    {
        prueba::DiscoAveriado disco(6);  // writing the new count
        f().cmdRestablecer.Click();
    }
    // Even when the new count cannot be written, the form closes and takes the error road. Both
    // files keep their old contents and the count stays at 10.
    EXPECT_FALSE(f().IsLoaded());
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_TRUE(t().fSalirError);
    EXPECT_EQ(cuenta(QStringLiteral("UltCoI.dat")), 10);
    EXPECT_EQ(leer(QStringLiteral("CoI.rnd")), antes);
}

TEST_F(CuadroTest, AMissingCountShowsTheErrorAndStillOpensTheBoardEmpty) {
    // With no count file, the board still opens at the empty height of 3285 and the error is shown
    // on top.
    QFile::remove(QStringLiteral("UltCeI.dat"));
    t().EntradasCuadro[0].Activate();
    EXPECT_TRUE(s.modal.abiertos.contains(QStringLiteral("frmCuadro")));
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_TRUE(t().fSalirError);
    EXPECT_EQ(t().Controls.back(), &t().lblMensajeError);
    EXPECT_EQ(f().AltoVentana, 3285);
    EXPECT_EQ(f().Label2.Caption, QStringLiteral("Castellano e inglés"));
}

TEST_F(CuadroTest, AFifoInPlaceOfABoardShowsTheErrorAndNeverWaits) {
    tablero(QStringLiteral("Cas.rnd"), QStringLiteral("UltCas.dat"), {300, 200});
    QFile::remove(QStringLiteral("Cas.rnd"));
    // The board file is replaced by a named pipe, which a plain open for reading would block on.
    ASSERT_EQ(::mkfifo("Cas.rnd", 0600), 0);
    // Held open here, so that a reader that would wait for a writer reads nothing instead.
    const int escritor = ::open("Cas.rnd", O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(escritor, 0);
    // Loading must report the board as unreadable and show it empty, rather than wait on the pipe.
    cargar(3);
    ::close(escritor);
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_TRUE(t().fSalirError);
    EXPECT_EQ(t().Controls.back(), &t().lblMensajeError);
    EXPECT_EQ(f().AltoVentana, 3285);
}

TEST_F(CuadroTest, AceptarEnterEscAndTheCloseBoxCloseTheBoard) {
    tablero(QStringLiteral("CeI.rnd"), QStringLiteral("UltCeI.dat"), {300, 200});
    cierraPorCualquierVía(f(), f().cmdAceptar, [this] { cargar(1); });
}

TEST_F(CuadroTest, OnlyAPrintMadeClosesTheBoard) {
    // No board is laid first, so printing is tried against the empty board.
    soloUnaImpresiónCierra(f(), f().cmdImprimir, [this] { cargar(1); });
}

}  // namespace
