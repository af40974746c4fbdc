// The diploma played by keys through a real X server with a window manager: from ACEPTAR one
// Tab reaches IMPRIMIR, and Enter opens the printer dialog; a print is made, and the diploma
// stays open until ACEPTAR closes it.

#include <gtest/gtest.h>

#include <QFile>
#include <QPrintDialog>

#include "records/Archivos.h"
#include "records/Contadores.h"
#include "results/Programa.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/platform/view/ViewTestSupport.h"
#include "tests/platform/wm/Jugador.h"
#include "tests/platform/wm/PantallaConGestor.h"

namespace {

TEST(DiplomaConGestorTest, FromAceptarTabThenEnterOpensThePrinterDialog) {
    prueba::PantallaConGestor pantalla;
    QString porQué;
    if (!pantalla.abrir(porQué)) GTEST_SKIP() << porQué.toStdString();
    qputenv("QT_QPA_PLATFORM", "xcb");
    prueba::CarpetaNueva folder;
    for (const QString& n : registros::ContadoresIniciales())
        ASSERT_TRUE(registros::EscribirContador(n, 0));
    vistatest::QtServices s;
    QPrinter& impresora = s.printing.printer();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    impresora.setOutputFileName(folder.path() + QStringLiteral("/diploma.pdf"));
    Programa p(s.services);
    p.Iniciar();
    p.frmPresenta.Form_Click();
    // A round that cannot go on closes every window it opened. The congratulations close by
    // themselves once the diploma and the board they opened are closed.
    prueba::Jugador jugador([&p] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (dynamic_cast<plataforma::FormView*>(d) == nullptr) d->reject();
        }
        const bool trasFecha = p.frmDiploma.IsLoaded() || p.frmCuadro.IsLoaded();
        p.frmCuadro.Unload();
        p.frmDiploma.Unload();
        if (!trasFecha) p.frmFecha.Unload();
    });
    const auto ventana = [&s](plataforma::Form& f) {
        return [&s, &f]() -> QWidget* { return s.display.view(f); };
    };
    jugador.luego(QStringLiteral("congratulations"), ventana(p.frmFecha),
                  {QStringLiteral("Tab"), QStringLiteral("Return")});
    jugador.luego(QStringLiteral("diploma"), ventana(p.frmDiploma),
                  {QStringLiteral("Tab"), QStringLiteral("Return")});
    jugador.luego(QStringLiteral("printer dialog"),
                  [] { return qobject_cast<QPrintDialog*>(QApplication::activeWindow()); },
                  {QStringLiteral("Return")});
    jugador.luego(QStringLiteral("diploma printed"), ventana(p.frmDiploma),
                  {QStringLiteral("shift+Tab"), QStringLiteral("Return")});
    jugador.luego(QStringLiteral("board"), ventana(p.frmCuadro), {QStringLiteral("Return")});
    p.Tiluk.fSinPartida = false;
    p.Tiluk.PartidaGanada();
    ASSERT_TRUE(QTest::qWaitFor([&] { return jugador.terminado(); }, 60000));
    // The diploma keeps its count of prints once closed.
    EXPECT_EQ(p.frmDiploma.Impresiones, 1);
    EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/diploma.pdf")));
    EXPECT_TRUE(jugador.muertas.isEmpty())
        << "no keys for: " << jugador.muertas.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
