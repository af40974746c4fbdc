// The congratulations screen on the screen: it opens with the focus on ACEPTAR, so that letters
// typed are quiet and Space goes on to the diploma and the board; the date it shows cannot be
// changed, and the focus never goes into it.

#include <gtest/gtest.h>

#include <QTimer>

#include "ViewTestSupport.h"
#include "records/Contadores.h"
#include "results/Programa.h"

namespace {

// The congratulations of a game of mode 1 on show and in front.
class FechaViewTest : public ::testing::Test {
  protected:
    prueba::CarpetaNueva folder;
    vistatest::QtServices s;
    Programa p{s.services};
    resultados::frmFecha& f = p.frmFecha;
    plataforma::FormView& view = mostrar();

  private:
    plataforma::FormView& mostrar() {
        EXPECT_TRUE(registros::EscribirContador(QStringLiteral("UltCeI.dat"), 0));
        p.Tiluk.Modo = 1;
        f.Show();
        return vistatest::ShownView(s.display, f);
    }
};

TEST_F(FechaViewTest, ItOpensWithTheFocusOnAceptarSoLettersAreQuietAndSpaceGoesOn) {
    EXPECT_EQ(QApplication::focusWidget(), view.widgetFor(f.cmdAceptar));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("hola"));
    EXPECT_EQ(s.dialogs.beeps, 0);
    ASSERT_TRUE(f.IsLoaded());

    // The diploma and the board that follow are closed by Esc as they come.
    QStringList vistas;
    QTimer esc;
    QObject::connect(&esc, &QTimer::timeout, [&] {
        auto* modal = dynamic_cast<plataforma::FormView*>(QApplication::activeModalWidget());
        if (modal == nullptr || !modal->isVisible() || vistas.contains(modal->windowTitle()))
            return;
        vistas << modal->windowTitle();
        QWidget* foco = modal->focusWidget();
        QTest::keyClick(foco != nullptr ? foco : modal, Qt::Key_Escape);
    });
    esc.start(20);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(vistas, (QStringList{"PREMIO", "Cuadro de honor"}));
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(FechaViewTest, NeitherTabNorAClickTakesTheFocusFromAceptarIntoTheDate) {
    QWidget* aceptar = view.widgetFor(f.cmdAceptar);
    ASSERT_EQ(QApplication::focusWidget(), aceptar);
    for (Qt::KeyboardModifier m : {Qt::NoModifier, Qt::ShiftModifier}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, m);
        EXPECT_EQ(QApplication::focusWidget(), aceptar);
    }
    QTest::mouseClick(view.widgetFor(f.txtFecha), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), aceptar);
    EXPECT_EQ(f.ActiveControl, &f.cmdAceptar);
}

}  // namespace
