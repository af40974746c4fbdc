// The diploma on the screen: the arrow keys reach its curtains whichever control has the
// focus, and are not taken for moving the focus between its controls.

#include <gtest/gtest.h>

#include <QPushButton>

#include "ProgramaReal.h"
#include "ViewTestSupport.h"
#include "results/Programa.h"

namespace {

// The diploma on show and in front, as the congratulations screen leaves it.
class DiplomaViewTest : public vistatest::ProgramaReal {
  protected:
    resultados::frmDiploma& d = p.frmDiploma;
    plataforma::FormView& view = mostrar();

  private:
    plataforma::FormView& mostrar() {
        d.Show();
        return vistatest::ShownView(s.display, d);
    }
};

TEST_F(DiplomaViewTest, TheArrowKeysDrawTheCurtainsWhateverHasTheFocus) {
    for (plataforma::Control* c : {static_cast<plataforma::Control*>(&d.cmdImprimir),
                                   static_cast<plataforma::Control*>(&d.Text1)}) {
        SCOPED_TRACE(c->Name.toStdString());
        QWidget* w = view.widgetFor(*c);
        ASSERT_NE(w, nullptr);
        w->setFocus();
        const int antes = d.AnchoCortina;
        QTest::keyClick(w, Qt::Key_Left);
        EXPECT_EQ(d.AnchoCortina, antes - 60);
        EXPECT_EQ(QApplication::focusWidget(), w);
        QTest::keyClick(w, Qt::Key_Right);
        EXPECT_EQ(d.AnchoCortina, antes);
    }
    // Esc presses ACEPTAR, which closes the diploma.
    QTest::keyClick(view.widgetFor(d.cmdImprimir), Qt::Key_Escape);
    EXPECT_FALSE(d.IsLoaded());
}

TEST_F(DiplomaViewTest, ItOpensWithTheFocusOnAceptarSoLettersAreQuietAndSpaceCloses) {
    QWidget* aceptar = view.widgetFor(d.cmdAceptar);
    EXPECT_EQ(QApplication::focusWidget(), aceptar);
    QTest::keyClicks(aceptar, QStringLiteral("hola"));
    EXPECT_EQ(s.dialogs.beeps, 0);
    EXPECT_TRUE(d.IsLoaded());
    QTest::keyClick(aceptar, Qt::Key_Space);
    EXPECT_FALSE(d.IsLoaded());
}

}  // namespace
