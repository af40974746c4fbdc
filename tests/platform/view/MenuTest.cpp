// The menu bar mirrors the form's menus, and its entries and shortcuts run the model's
// handlers, with the model deciding what is enabled and checked.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <functional>
#include <vector>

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

TEST(MenuTest, TheBarMirrorsTheModel) {
    prueba::CarpetaNueva folder;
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

TEST(MenuTest, ShortcutsRunTheirHandlersOnlyWhenTheModelAllows) {
    prueba::CarpetaNueva folder;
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
    EXPECT_TRUE(f.txtNota.Text->isEmpty());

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

// The main window's bar: the menus' mnemonics are letters the player also guesses.
class BarForm : public plataforma::Form {
  public:
    explicit BarForm(plataforma::Services& s) : Form(s, QStringLiteral("frmBarra")) {
        mnuNuevo.Click = [this] { runs.append(QStringLiteral("Nuevo")); };
        mnuCuadro.Click = [this] { runs.append(QStringLiteral("Cuadro")); };
    }

    MenuItem mnuJuego{*this, QStringLiteral("mnuJuego"), QStringLiteral("&Juego")};
    MenuItem mnuNuevo{mnuJuego, QStringLiteral("mnuNuevo"), QStringLiteral("Nuevo")};
    MenuItem mnuCuadros{*this, QStringLiteral("mnuCuadros"), QStringLiteral("&Cuadros de honor")};
    MenuItem mnuCuadro{mnuCuadros, QStringLiteral("mnuCuadro"), QStringLiteral("Cuadro")};
    QStringList runs;
    std::vector<int> pressed;

  protected:
    void Design() override {
        ClientWidth = 4500;
        ClientHeight = 1500;
        KeyPreview = true;
    }
    void Form_KeyPress(std::int16_t& keyAscii) override { pressed.push_back(keyAscii); }
};

// A key as the keyboard sends it: to the open menu, else to whatever has the focus.
void Key(plataforma::FormView& view, Qt::Key key, const QString& text,
         Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::activePopupWidget();
    if (target == nullptr) target = QApplication::focusWidget();
    if (target == nullptr) target = &view;
    QTest::sendKeyEvent(QTest::Click, target, key, text, mods);
}

TEST(MenuTest, LettersReachTheGameWhateverWasDoneWithTheMenus) {
    prueba::CarpetaNueva folder;
    QtServices s;
    BarForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    plataforma::MenuBarView* bar = view.menus();
    ASSERT_NE(bar, nullptr);
    QMenu* juego = bar->actionFor(f.mnuJuego)->menu();
    QMenu* cuadros = bar->actionFor(f.mnuCuadros)->menu();

    struct Way {
        const char* what;
        std::function<void()> open;
        bool platformsOwn = false;  // F10 opens the bar only where the desktop's theme says so
    };
    const std::vector<Way> ways = {
        {"opened with the mouse",
         [&] {
             QTest::mouseClick(bar, Qt::LeftButton, {},
                               bar->actionGeometry(bar->actionFor(f.mnuJuego)).center());
         }},
        {"opened with Alt and its letter", [&] { Key(view, Qt::Key_J, "j", Qt::AltModifier); }},
        {"F10 then Enter",
         [&] {
             Key(view, Qt::Key_F10, QString());
             if (QApplication::focusWidget() == bar) Key(view, Qt::Key_Return, "\r");
         },
         true},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        way.open();
        if (way.platformsOwn && QApplication::activePopupWidget() == nullptr) continue;
        EXPECT_EQ(QApplication::activePopupWidget(), juego);
        Key(view, Qt::Key_Escape, "\x1b");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        f.pressed.clear();
        Key(view, Qt::Key_C, "c");
        Key(view, Qt::Key_A, "a");
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(f.pressed, (std::vector<int>{'c', 'a'}));
        EXPECT_TRUE(f.runs.isEmpty());
    }

    // The bar keeps its keyboard: Alt with a menu's letter opens it, the arrows move on, Enter
    // chooses, and Esc twice leaves the bar to the game.
    Key(view, Qt::Key_C, "c", Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), cuadros);
    Key(view, Qt::Key_Escape, "\x1b");
    Key(view, Qt::Key_Left, QString());
    EXPECT_EQ(bar->activeAction(), bar->actionFor(f.mnuJuego));
    Key(view, Qt::Key_Down, QString());
    EXPECT_EQ(QApplication::activePopupWidget(), juego);
    Key(view, Qt::Key_Return, "\r");
    EXPECT_EQ(f.runs, QStringList{"Nuevo"});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    f.pressed.clear();
    Key(view, Qt::Key_T, "t");
    EXPECT_EQ(f.pressed, std::vector<int>{'t'});
    f.Unload();
}

}  // namespace
