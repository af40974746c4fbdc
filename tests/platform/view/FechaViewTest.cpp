// The congratulations screen on the screen: it opens with the focus on ACEPTAR, so that letters
// typed are quiet and Space goes on to the diploma and the board.

#include <gtest/gtest.h>

#include <QTimer>

#include "ViewTestSupport.h"
#include "records/Contadores.h"
#include "results/Programa.h"

namespace {

TEST(FechaViewTest, ItOpensWithTheFocusOnAceptarSoLettersAreQuietAndSpaceGoesOn) {
    prueba::CarpetaNueva folder;
    ASSERT_TRUE(registros::EscribirContador(QStringLiteral("UltCeI.dat"), 0));
    vistatest::QtServices s;
    Programa p(s.services);
    p.Tiluk.Modo = 1;
    auto& f = p.frmFecha;
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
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

}  // namespace
