/*
 * Tests for the splash screen shown at start-up, each starting from the count files a first start
 * leaves and a program started up to the splash. The tests drive the splash's events (form and
 * picture clicks, key presses, the Salir button and the close box). They check which form ends up
 * shown, the order of the show, hide and unload events the test screen logs, and the Vel.dat probe
 * file written on the way to the main window. kVel is the exact content that probe must have.
 */
#include "tests/harness/Banco.h"

#include <QDir>

#include "records/Contadores.h"
#include "tests/harness/Aspecto.h"

namespace {

using prueba::Banco;
using prueba::ProgramaTerminado;

class PresentaTest : public Banco {
  protected:
    // The order matters: Banco::SetUp builds the program, and the count files are written before
    // iniciar so that start-up finds them.
    void SetUp() override {
        Banco::SetUp();
        instalar();
        iniciar();
    }
    // Compared byte for byte, including the spaces and the closing CR LF.
    const QByteArray kVel = QByteArray(" 0 \r\n");
};

TEST_F(PresentaTest, StartUpShowsTheSplashAndKeepsTheMainWindowHidden) {
    EXPECT_TRUE(p->frmPresenta.Visible);
    EXPECT_FALSE(p->Tiluk.Visible);
    EXPECT_FALSE(p->frmPresenta.fMostrarPrincipal);
    // The main window is hidden before the splash is shown.
    EXPECT_EQ(s.pantalla.sucesos, (QStringList{"hide Tiluk", "show frmPresenta"}));
    EXPECT_EQ(p->frmPresenta.Caption, QStringLiteral("Juego de Tiluk (pulsa una tecla)"));
}

TEST_F(PresentaTest, TheSplashShowsFourTiluksAndTheSalirButton) {
    auto& f = p->frmPresenta;
    // Each entry is left, top, width and height in twips; the button's entry also checks its
    // caption.
    prueba::ExpectAspecto({
        {f.Picture1, 630, 1920, 615, 960},
        {f.Picture2, 630, 3060, 615, 960},
        {f.Picture3, 8310, 1920, 615, 960},
        {f.Picture4, 8310, 3060, 615, 960},
        {f.cmdSalir, 660, 2250, 495, 285, "Salir"},
    });
    for (const plataforma::Control* c : std::initializer_list<const plataforma::Control*>{
             &f.Picture1, &f.Picture2, &f.Picture3, &f.Picture4, &f.cmdSalir}) {
        EXPECT_TRUE(c->Visible) << c->Name.toStdString();
    }
}

TEST_F(PresentaTest, AClickOnTheSplashOrAPictureWritesTheProbeAndShowsTheMainWindow) {
    // Value 0 is a click on the form, 1 to 4 a click on Picture1 to Picture4, and 5 a key press.
    // Each round removes Vel.dat and starts a new run, so a probe left by the round before cannot
    // pass the checks.
    for (int cual = 0; cual <= 5; ++cual) {
        SCOPED_TRACE(cual);
        QFile::remove(QStringLiteral("Vel.dat"));
        reiniciar();
        auto& f = p->frmPresenta;
        // The probe must be on disk by the time the main window shows.
        QByteArray probeAntes = "not shown";
        // This runs as a form is shown. Reading Vel.dat at the moment Tiluk shows proves the probe
        // is written before the main window appears; "not shown" stays if Tiluk never shows.
        s.pantalla.alMostrar = [&](plataforma::Form& mostrada) {
            if (&mostrada == &p->Tiluk) probeAntes = leer(QStringLiteral("Vel.dat"));
        };
        s.pantalla.sucesos.clear();
        if (cual == 0) {
            f.Form_Click();
        } else if (cual == 5) {
            f.KeyPress('a');
        } else {
            plataforma::PictureBox* cajas[] = {&f.Picture1, &f.Picture2, &f.Picture3, &f.Picture4};
            cajas[cual - 1]->Click();
        }
        // The hook is removed before the checks so that it does not outlive the round's
        // references.
        s.pantalla.alMostrar = nullptr;
        EXPECT_EQ(probeAntes, kVel);
        EXPECT_EQ(leer(QStringLiteral("Vel.dat")), kVel);
        EXPECT_TRUE(p->Tiluk.Visible);
        EXPECT_FALSE(f.IsLoaded());
        EXPECT_TRUE(f.fMostrarPrincipal);
        EXPECT_EQ(s.pantalla.sucesos, (QStringList{"show Tiluk", "unload frmPresenta"}));
    }
}

TEST_F(PresentaTest, CtrlAWritesTheProbeButLeavesTheSplashUp) {
    // Character code 1 is Ctrl+A. It writes the probe but leaves the splash up, and the ordinary
    // key after it still dismisses the splash.
    p->frmPresenta.KeyPress(1);
    EXPECT_EQ(leer(QStringLiteral("Vel.dat")), kVel);
    EXPECT_TRUE(p->frmPresenta.IsLoaded());
    EXPECT_FALSE(p->Tiluk.Visible);
    p->frmPresenta.KeyPress('a');
    EXPECT_TRUE(p->Tiluk.Visible);
    EXPECT_FALSE(p->frmPresenta.IsLoaded());
}

TEST_F(PresentaTest, EnterDismissesTheSplashLikeAnyOtherKey) {
    // Character code 13 is Enter.
    p->frmPresenta.KeyPress(13);
    EXPECT_TRUE(p->Tiluk.Visible);
    EXPECT_TRUE(existe(QStringLiteral("Vel.dat")));
}

TEST_F(PresentaTest, EscSalirAndTheCloseBoxEndTheProgramWithoutAProbe) {
    // Character code 27 is Esc. The harness sees the end of the program as a thrown
    // ProgramaTerminado.
    EXPECT_THROW(p->frmPresenta.KeyPress(27), ProgramaTerminado);
    EXPECT_FALSE(existe(QStringLiteral("Vel.dat")));
    EXPECT_FALSE(p->Tiluk.Visible);

    // The previous run ended, so each way out is tried on a new run.
    reiniciar();
    EXPECT_THROW(p->frmPresenta.cmdSalir.Click(), ProgramaTerminado);

    reiniciar();
    EXPECT_THROW(p->frmPresenta.CloseBox(), ProgramaTerminado);
    EXPECT_FALSE(existe(QStringLiteral("Vel.dat")));
}

TEST_F(PresentaTest, AProbeThatCannotBeWrittenShowsTheErrorAndTheGameGoesOn) {
    // A folder named Vel.dat makes opening the probe as a file fail.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("Vel.dat")));
    auto& t = p->Tiluk;
    // This copy of the control list shows afterwards that the controls' order did not change.
    const auto antes = t.Controls;
    p->frmPresenta.KeyPress('x');
    EXPECT_TRUE(t.lblMensajeError.Visible);
    EXPECT_TRUE(t.fSalirError);
    EXPECT_TRUE(t.Visible);
    EXPECT_EQ(t.Controls, antes);  // not brought to the front on this road
}

}  // namespace
