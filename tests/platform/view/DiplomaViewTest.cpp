// The diploma on the screen: the arrow keys reach its curtains whichever control has the
// focus, and are not taken for moving the focus between its controls; Tab goes from button to
// button.

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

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

TEST_F(DiplomaViewTest, FromAceptarOneTabReachesImprimirAndEnterOpensThePrinterDialog) {
    QWidget* aceptar = view.widgetFor(d.cmdAceptar);
    ASSERT_EQ(QApplication::focusWidget(), aceptar);
    QTest::keyClick(aceptar, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), view.widgetFor(d.cmdImprimir));
    // The printer dialog is cancelled as it shows: nothing is printed and the diploma stays.
    bool dialogo = false;
    QTimer cancelar;
    QObject::connect(&cancelar, &QTimer::timeout, [&] {
        if (auto* pd = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogo = true;
            pd->reject();
        }
    });
    cancelar.start(20);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(dialogo);
    EXPECT_TRUE(d.IsLoaded());
    EXPECT_EQ(d.Impresiones, 0);
}

}  // namespace
