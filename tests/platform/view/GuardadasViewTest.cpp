// The save and resume dialogs on the screen: where the focus starts, the tab order, and the
// focus going back to the password box after a message.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include "ViewTestSupport.h"
#include "game/Programa.h"
#include "records/Contadores.h"

namespace {

using vistatest::QtServices;

TEST(GuardadasViewTest, TheSaveDialogStartsInThePasswordAndTabsToItsRepeat) {
    prueba::CarpetaNueva folder;
    QtServices s;
    Programa p(s.services);
    p.Iniciar();
    p.Tiluk.Show();
    p.Tiluk.fSinPartida = false;  // a game in play, as the menu entry needs
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto& d = p.frmGuardar;
        plataforma::FormView& v = vistatest::ShownView(s.display, d);
        auto* fecha = qobject_cast<QLineEdit*>(v.widgetFor(d.txtFecha));
        auto* clave = qobject_cast<QLineEdit*>(v.widgetFor(d.txtContraseña));
        auto* repetida = qobject_cast<QLineEdit*>(v.widgetFor(d.txtContrarep));
        ASSERT_TRUE(fecha != nullptr && clave != nullptr && repetida != nullptr);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Guardar partida"));
        EXPECT_TRUE(fecha->alignment() & Qt::AlignHCenter);
        EXPECT_FALSE(fecha->isEnabled());
        EXPECT_TRUE(clave->hasFocus());
        QTest::keyClick(clave, Qt::Key_Tab);
        EXPECT_TRUE(repetida->hasFocus());
        // A refused password hands the focus back to the first box.
        QTest::keyClicks(repetida, QStringLiteral("x"));
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (box != nullptr) QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(repetida, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(clave->hasFocus());
        EXPECT_TRUE(d.txtContrarep.Text.isEmpty());
        visto = true;
        QTest::keyClick(clave, Qt::Key_Escape);
    });
    p.Tiluk.mnuGuardar_Click();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(p.frmGuardar.IsLoaded());
}

TEST(GuardadasViewTest, TheResumeDialogStartsInThePasswordWithTheFirstGameChosen) {
    prueba::CarpetaNueva folder;
    QFile f(QStringLiteral("Guardar.rnd"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" 5  1 0 60 61  3  3Ana           1-2-2026   clave        22 0    ");
    f.close();
    ASSERT_TRUE(registros::EscribirContador(QStringLiteral("Ultimo.dat"), 1));
    QtServices s;
    Programa p(s.services);
    p.Iniciar();
    p.Tiluk.Show();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto& d = p.frmReanudar;
        plataforma::FormView& v = vistatest::ShownView(s.display, d);
        auto* clave = qobject_cast<QLineEdit*>(v.widgetFor(d.txtContraseña));
        auto* lista = qobject_cast<QListWidget*>(v.widgetFor(d.lstLista));
        ASSERT_TRUE(clave != nullptr && lista != nullptr);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Reanudar partida"));
        EXPECT_TRUE(clave->hasFocus());
        EXPECT_EQ(lista->currentRow(), 1);
        EXPECT_EQ(clave->echoMode() == QLineEdit::Normal ? clave->text() : QString(), QString());
        QTest::keyClicks(clave, QStringLiteral("clave"));
        EXPECT_EQ(clave->text(), QStringLiteral("*****"));
        visto = true;
        QTest::keyClick(clave, Qt::Key_Escape);
    });
    p.Tiluk.mnuReanudar_Click();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(p.frmReanudar.IsLoaded());
}

}  // namespace
