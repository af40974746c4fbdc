// The game under a real X server with a window manager, driven by keys the X server sends to
// whichever window the window manager gave the keyboard, as a player's keys are. After a
// win (congratulations, the diploma with its curtains opened or a print, the board) the main
// window must have the keyboard again, so that Ctrl+N starts the next game.

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <QPrintDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include <QtGui/qguiapplication_platform.h>

#include "records/Contadores.h"
#include "results/Programa.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/platform/view/ViewTestSupport.h"
#include "tests/platform/wm/PantallaConGestor.h"

namespace {

// Keys typed through the X server, as a keyboard types them.
void Teclas(const QStringList& argumentos) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + argumentos);
    xdotool.waitForFinished(10000);
}

// The window that has the X server's keyboard focus.
xcb_window_t TecladoEn() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return 0;
    xcb_connection_t* c = x11->connection();
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t w = r != nullptr ? r->focus : 0;
    free(r);
    return w;
}

// A player at the keyboard: waits until the window that should have the keys has them (the X
// server sends it the keys, and has done so for longer than a player takes to react), then
// types. A window that does not get the keys in time is a dead keyboard: it is
// counted, and activated as a click on it would, so that the round goes on.
class Jugador : public QObject {
  public:
    struct Paso {
        QString nombre;
        std::function<QWidget*()> ventana;
        QStringList teclas;
    };

    explicit Jugador(std::function<void()> rescate) : rescate_(std::move(rescate)) {
        connect(&reloj_, &QTimer::timeout, this, [this] { mirar(); });
        firme_.start();
        reloj_.start(20);
    }

    void luego(QString nombre, std::function<QWidget*()> ventana, QStringList teclas) {
        pasos_.push_back({std::move(nombre), std::move(ventana), std::move(teclas)});
        espera_.start();
    }
    bool terminado() const { return pasos_.empty(); }

    QStringList muertas;  // the windows that did not get the keys, one entry a time

  private:
    void mirar() {
        if (pasos_.empty()) return;
        const Paso& paso = pasos_.front();
        QWidget* w = paso.ventana();
        const bool visible = w != nullptr && w->isVisible();
        const bool tieneTeclado = visible && QApplication::activeWindow() == w &&
                                  TecladoEn() == static_cast<xcb_window_t>(w->winId());
        if (!tieneTeclado) firme_.start();
        if (tieneTeclado && firme_.hasExpired(kReacción)) {
            const QStringList teclas = paso.teclas;
            pasos_.pop_front();
            espera_.start();
            activada_ = false;
            Teclas(teclas);  // may open a modal window: nothing of this step is used after
            return;
        }
        if (espera_.elapsed() < kPaciencia) return;
        if (visible && !activada_) {
            muertas << paso.nombre;
            w->activateWindow();
            activada_ = true;
            espera_.start();
            return;
        }
        // The window never showed, or never took the keys: this round cannot go on.
        ADD_FAILURE() << paso.nombre.toStdString() << " never showed or never took the keys";
        pasos_.clear();
        activada_ = false;
        rescate_();
    }

    static constexpr int kPaciencia = 10000;  // ms; a window normally takes the keys at once
    static constexpr int kReacción = 300;     // ms
    std::deque<Paso> pasos_;
    QTimer reloj_;
    QElapsedTimer espera_;
    QElapsedTimer firme_;    // since when the window has had the keys
    bool activada_ = false;  // the window of this step was activated as by a click
    std::function<void()> rescate_;
};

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
    for (const char* n : {"Ultimo.dat", "UltCeI.dat", "UltIyC.dat", "UltCas.dat", "UltIng.dat",
                          "UltCoI.dat", "UltPart.dat"}) {
        ASSERT_TRUE(registros::EscribirContador(QString::fromLatin1(n), 0));
    }
    vistatest::QtServices s;
    QPrinter& impresora = s.printing.printer();
    impresora.setOutputFormat(QPrinter::PdfFormat);
    Programa p(s.services);
    p.Iniciar();
    p.frmPresenta.Form_Click();
    // A round that cannot go on closes every window it opened.
    Jugador jugador([&p] {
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
