// The menu bar mirrors the form's menus, and its entries and shortcuts run the model's
// handlers, with the model deciding what is enabled and checked.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "ViewTestSupport.h"
#include "platform/model/Controls.h"
#include "platform/model/Menu.h"
#include "platform/qt/FormSurface.h"
#include "platform/qt/MenuBarView.h"

namespace {

using plataforma::MenuItem;
using vistatest::QtServices;

class MenuForm : public plataforma::Form {
  public:
    explicit MenuForm(plataforma::Services& s) : Form(s, QStringLiteral("frmMenus")) {
        mnuNuevo.Click = [this] { runs.append(QStringLiteral("Nuevo")); };
        mnuCastellano.Click = [this] {
            runs.append(QStringLiteral("Castellano"));
            mnuCastellano.Checked = true;  // stays checked when chosen again
        };
        mnuGuardar.Click = [this] { runs.append(QStringLiteral("Guardar")); };
        mnuOculto.Click = [this] { runs.append(QStringLiteral("Oculto")); };
    }

    plataforma::TextBox txtNota{*this, QStringLiteral("txtNota")};
    MenuItem mnuJuego{*this, QStringLiteral("mnuJuego"), QStringLiteral("&Juego")};
    MenuItem mnuNuevo{mnuJuego, QStringLiteral("mnuNuevo"), QStringLiteral("Nuevo"),
                      QStringLiteral("Ctrl+N")};
    MenuItem mnuSep1{mnuJuego, QStringLiteral("mnuSep1"), QStringLiteral("-")};
    MenuItem mnuCastellano{mnuJuego, QStringLiteral("mnuCastellano"), QStringLiteral("Castellano"),
                           QStringLiteral("Ctrl+C")};
    MenuItem mnuSep2{mnuJuego, QStringLiteral("mnuSep2"), QStringLiteral("-")};
    MenuItem mnuGuardar{mnuJuego, QStringLiteral("mnuGuardar"), QStringLiteral("Guardar partida"),
                        QStringLiteral("Ctrl+G")};
    MenuItem mnuOculto{mnuJuego, QStringLiteral("mnuOculto"), QStringLiteral("Oculto"),
                       QStringLiteral("F5")};
    QStringList runs;
    std::vector<int> down;

  protected:
    void Design() override {
        ClientWidth = 4500;
        ClientHeight = 1500;
        KeyPreview = true;
        txtNota.Move(150, 150, 3000, 400);
        mnuGuardar.Enabled = false;
        mnuOculto.Visible = false;
        mnuCastellano.Checked = false;
    }
    void Form_KeyDown(std::int16_t& keyCode, std::int16_t) override { down.push_back(keyCode); }
};

TEST(Menus, TheBarMirrorsTheModel) {
    vistatest::InFreshFolder folder;
    QtServices s;
    MenuForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    plataforma::MenuBarView* bar = view.menus();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* juego = bar->actions().at(0)->menu();
    ASSERT_NE(juego, nullptr);
    EXPECT_EQ(bar->actions().at(0)->text(), QStringLiteral("&Juego"));

    QStringList seen;
    for (QAction* a : juego->actions()) {
        seen.append(a->isSeparator() ? QStringLiteral("-")
                                     : a->text() + QLatin1Char('|') +
                                           a->shortcut().toString(QKeySequence::PortableText));
    }
    EXPECT_EQ(seen, (QStringList{"Nuevo|Ctrl+N", "-", "Castellano|Ctrl+C", "-",
                                 "Guardar partida|Ctrl+G", "Oculto|F5"}));
    EXPECT_FALSE(bar->actionFor(f.mnuGuardar)->isEnabled());
    EXPECT_FALSE(bar->actionFor(f.mnuOculto)->isVisible());
    EXPECT_FALSE(bar->actionFor(f.mnuCastellano)->isChecked());

    // The client area lies below the bar: the window is taller by the bar.
    EXPECT_EQ(view.surface().size(), QSize(300, 100));
    EXPECT_EQ(view.size(), QSize(300, 100 + bar->height()));
    EXPECT_EQ(view.surface().y(), bar->height());
    f.Unload();
}

TEST(Menus, ShortcutsRunTheirHandlersOnlyWhenTheModelAllows) {
    vistatest::InFreshFolder folder;
    QtServices s;
    MenuForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    auto* nota = qobject_cast<QLineEdit*>(view.widgetFor(f.txtNota));
    ASSERT_NE(nota, nullptr);
    nota->setFocus();
    ASSERT_TRUE(nota->hasFocus());

    QTest::keyClick(nota, Qt::Key_N, Qt::ControlModifier);
    // Ctrl+C is a menu entry: the focused text box does not keep it for copying.
    QTest::keyClick(nota, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.runs, (QStringList{"Nuevo", "Castellano"}));
    EXPECT_TRUE(view.menus()->actionFor(f.mnuCastellano)->isChecked());
    EXPECT_TRUE(f.txtNota.Text.isEmpty());

    // Chosen again, the entry stays as the model has it: checked.
    view.menus()->actionFor(f.mnuCastellano)->trigger();
    EXPECT_TRUE(view.menus()->actionFor(f.mnuCastellano)->isChecked());

    // A disabled entry and a hidden one run nothing: Ctrl+G is then Ctrl and a character,
    // F5 just a key.
    f.runs.clear();
    f.down.clear();
    QTest::keyClick(nota, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(nota, Qt::Key_F5);
    EXPECT_TRUE(f.runs.isEmpty());
    EXPECT_EQ(f.down, (std::vector<int>{17, 116}));

    // Enabled by the model, the entry's shortcut works after the next event.
    f.mnuGuardar.Enabled = true;
    s.display.syncAll();
    QTest::keyClick(nota, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(f.runs, QStringList{"Guardar"});
    f.Unload();
}

}  // namespace
