// The game under a real X server with a window manager, driven by keys the X server sends to
// whichever window the window manager gave the keyboard, as a player's keys are. After a
// win (congratulations, the diploma with its curtains opened or a print, the board) the main
// window must have the keyboard again, so that Ctrl+N starts the next game.

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <memory>

#include "records/Archivos.h"
#include "records/Contadores.h"
#include "results/Programa.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/platform/view/ViewTestSupport.h"
#include "tests/platform/wm/Jugador.h"
#include "tests/platform/wm/PantallaConGestor.h"

namespace {

// About one round in seven lost the keyboard: 28 rounds miss such a fault once in 75. They
// are played in batches, each a CTest entry of its own on an X server of its own, side by side.
constexpr int kTandas = 7;
constexpr int kRondasPorTanda = 4;

class WindowManagerTest : public ::testing::TestWithParam<int> {
  protected:
    // One X server for the process: the toolkit keeps its connection to the first display.
    static void SetUpTestSuite() {
        pantalla_ = std::make_unique<prueba::PantallaConGestor>();
        if (!pantalla_->abrir(porQué_)) pantalla_.reset();
    }
    static void TearDownTestSuite() { pantalla_.reset(); }
    void SetUp() override {
        if (pantalla_ == nullptr) GTEST_SKIP() << porQué_.toStdString();
    }

  private:
    static inline std::unique_ptr<prueba::PantallaConGestor> pantalla_;
    static inline QString porQué_;
};

TEST_P(WindowManagerTest, AfterAWinTheMainWindowHasTheKeysAgain) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    prueba::CarpetaNueva folder;
    for (const QString& n : registros::ContadoresIniciales())
        ASSERT_TRUE(registros::EscribirContador(n, 0));
    vistatest::QtServices s;
    QPrinter& impresora = s.printing.printer();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    Programa p(s.services);
    p.Iniciar();
    p.frmPresenta.Form_Click();
    // A round that cannot go on closes every window it opened.
    prueba::Jugador jugador([&p] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (dynamic_cast<plataforma::FormView*>(d) == nullptr) d->reject();
        }
        for (plataforma::Form* f : std::initializer_list<plataforma::Form*>{
                 &p.frmNombre, &p.frmNivel, &p.frmCuadro, &p.frmDiploma, &p.frmFecha}) {
            f->Unload();
        }
    });
    const auto ventana = [&s](plataforma::Form& f) {
        return [&s, &f]() -> QWidget* { return s.display.view(f); };
    };
    const auto impresión = [] { return qobject_cast<QPrintDialog*>(QApplication::activeWindow()); };

    const int primera = GetParam() * kRondasPorTanda;
    for (int ronda = primera; ronda < primera + kRondasPorTanda; ++ronda) {
        SCOPED_TRACE(ronda);
        // A file of its own for each print: the printer dialog asks nothing more.
        impresora.setOutputFileName(folder.path() + QStringLiteral("/diploma%1.pdf").arg(ronda));
        jugador.luego(QStringLiteral("congratulations"), ventana(p.frmFecha),
                      {QStringLiteral("Return")});
        switch (ronda % 3) {
            case 0:  // the curtains opened
                jugador.luego(
                    QStringLiteral("diploma"), ventana(p.frmDiploma),
                    {QStringLiteral("--repeat"), QStringLiteral("87"), QStringLiteral("--delay"),
                     QStringLiteral("2"), QStringLiteral("Left")});
                jugador.luego(QStringLiteral("diploma opened"), ventana(p.frmDiploma),
                              {QStringLiteral("Return")});
                break;
            case 1:  // a print: Shift+Tab to IMPRIMIR, Space, Enter in the printer dialog
                jugador.luego(QStringLiteral("diploma"), ventana(p.frmDiploma),
                              {QStringLiteral("shift+Tab"), QStringLiteral("space")});
                jugador.luego(QStringLiteral("printer dialog"), impresión,
                              {QStringLiteral("Return")});
                jugador.luego(QStringLiteral("diploma printed"), ventana(p.frmDiploma),
                              {QStringLiteral("Escape")});
                break;
            default:
                jugador.luego(QStringLiteral("diploma"), ventana(p.frmDiploma),
                              {QStringLiteral("Return")});
                break;
        }
        jugador.luego(QStringLiteral("board"), ventana(p.frmCuadro), {QStringLiteral("Return")});
        // Ctrl+N: the level screen of the first word, then the name dialog.
        jugador.luego(QStringLiteral("main window"), ventana(p.Tiluk), {QStringLiteral("ctrl+n")});
        jugador.luego(QStringLiteral("level screen"), ventana(p.frmNivel),
                      {QStringLiteral("Return")});
        jugador.luego(QStringLiteral("name dialog"), ventana(p.frmNombre),
                      {QStringLiteral("Escape")});
        p.Tiluk.fSinPartida = false;
        p.Tiluk.PartidaGanada();
        ASSERT_TRUE(QTest::qWaitFor([&] { return jugador.terminado(); }, 60000));
        EXPECT_FALSE(p.frmNombre.IsLoaded());
    }
    EXPECT_TRUE(jugador.muertas.isEmpty())
        << "no keys for: " << jugador.muertas.join(QStringLiteral(", ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tandas, WindowManagerTest, ::testing::Range(0, kTandas));

}  // namespace
