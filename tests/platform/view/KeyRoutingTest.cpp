// Keys reach the model as the game expects: characters as Windows-1252 codes through the
// form's key preview, keys without a character as virtual-key codes, and text boxes that
// show only what the model let in.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <vector>

#include "ViewTestSupport.h"
#include "platform/model/Controls.h"

namespace {

using plataforma::CommandButton;
using plataforma::Label;
using plataforma::TextBox;
using vistatest::QtServices;

class PreviewForm : public plataforma::Form {
  public:
    explicit PreviewForm(plataforma::Services& s) : Form(s, QStringLiteral("frmTeclas")) {}

    Label lblAviso{*this, QStringLiteral("lblAviso")};
    std::vector<int> pressed;
    std::vector<std::pair<int, int>> down;  // key code, shift

  protected:
    void Design() override {
        ClientWidth = 4500;
        ClientHeight = 1500;
        KeyPreview = true;
        lblAviso.Move(150, 150, 3000, 400);
        lblAviso.Caption = QStringLiteral("Pulsa una tecla");
    }
    void Form_KeyPress(std::int16_t& keyAscii) override { pressed.push_back(keyAscii); }
    void Form_KeyDown(std::int16_t& keyCode, std::int16_t shift) override {
        down.emplace_back(keyCode, shift);
    }
};

class NameForm : public plataforma::Form {
  public:
    explicit NameForm(plataforma::Services& s) : Form(s, QStringLiteral("frmNombre")) {
        cmdAceptar.Click = [this] { ++aceptar; };
        cmdCancelar.Click = [this] { ++cancelar; };
    }

    TextBox txtNombre{*this, QStringLiteral("txtNombre")};
    TextBox txtClave{*this, QStringLiteral("txtClave")};
    CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};
    CommandButton cmdCancelar{*this, QStringLiteral("cmdCancelar")};
    int aceptar = 0;
    int cancelar = 0;

  protected:
    void Design() override {
        ClientWidth = 4800;
        ClientHeight = 2400;
        txtNombre.Move(300, 150, 3000, 400);
        txtNombre.MaxLength = 5;
        txtClave.Move(300, 750, 3000, 400);
        txtClave.PasswordChar = QChar('*');
        cmdAceptar.Move(300, 1500, 1400, 400);
        cmdAceptar.Caption = QStringLiteral("ACEPTAR");
        cmdAceptar.Default = true;
        cmdCancelar.Move(1900, 1500, 1400, 400);
        cmdCancelar.Caption = QStringLiteral("CANCELAR");
        cmdCancelar.Cancel = true;
    }
};

// A key as the keyboard sends it, to whatever has the focus in the window.
void Press(plataforma::FormView& view, Qt::Key key, const QString& text,
           Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr || !view.isAncestorOf(target)) target = &view;
    QTest::sendKeyEvent(QTest::Click, target, key, text, mods);
}

void TypeText(plataforma::FormView& view, const QString& text) {
    for (QChar c : text) Press(view, Qt::Key_unknown, QString(c));
}

struct KeyCase {
    const char* what;
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers mods;
    std::vector<int> pressed;
    std::vector<std::pair<int, int>> down;
};

// A key pressed with a modifier comes after the modifier's own key, as on the keyboard.
TEST(KeyRoutingTest, EachKeyReachesThePreviewAsTheGameKnowsIt) {
    const std::vector<KeyCase> cases = {
        {"a letter", Qt::Key_A, QStringLiteral("a"), Qt::NoModifier, {97}, {}},
        {"a capital (Shift first)",
         Qt::Key_A,
         QStringLiteral("A"),
         Qt::ShiftModifier,
         {65},
         {{16, 1}}},
        {"eñe", Qt::Key_Ntilde, QStringLiteral("ñ"), Qt::NoModifier, {241}, {}},
        {"the euro sign (0x80)", Qt::Key_unknown, QStringLiteral("€"), Qt::NoModifier, {128}, {}},
        {"Ctrl+A", Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier, {1}, {{17, 2}}},
        {"Ctrl+Z without text", Qt::Key_Z, QString(), Qt::ControlModifier, {26}, {{17, 2}}},
        {"Enter", Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier, {13}, {}},
        {"keypad Enter", Qt::Key_Enter, QStringLiteral("\r"), Qt::KeypadModifier, {13}, {}},
        {"Esc", Qt::Key_Escape, QStringLiteral("\x1b"), Qt::NoModifier, {27}, {}},
        {"Backspace", Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier, {8}, {}},
        {"left arrow", Qt::Key_Left, QString(), Qt::NoModifier, {}, {{37, 0}}},
        {"down arrow", Qt::Key_Down, QString(), Qt::NoModifier, {}, {{40, 0}}},
        {"F5", Qt::Key_F5, QString(), Qt::NoModifier, {}, {{116, 0}}},
        {"Shift alone", Qt::Key_Shift, QString(), Qt::NoModifier, {}, {{16, 1}}},
        {"Ctrl+right arrow", Qt::Key_Right, QString(), Qt::ControlModifier, {}, {{17, 2}, {39, 2}}},
        {"a character the code page lacks",
         Qt::Key_unknown,
         QStringLiteral("ő"),
         Qt::NoModifier,
         {},
         {}},
        {"Alt with a letter types nothing",
         Qt::Key_X,
         QStringLiteral("x"),
         Qt::AltModifier,
         {},
         {{18, 4}}},
    };
    prueba::CarpetaNueva folder;
    QtServices s;
    PreviewForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        f.pressed.clear();
        f.down.clear();
        Press(view, c.key, c.text, c.mods);
        EXPECT_EQ(f.pressed, c.pressed);
        EXPECT_EQ(f.down, c.down);
    }
}

TEST(KeyRoutingTest, TextBoxShowsWhatTheModelLetIn) {
    prueba::CarpetaNueva folder;
    QtServices s;
    NameForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    auto* nombre = qobject_cast<QLineEdit*>(view.widgetFor(f.txtNombre));
    auto* clave = qobject_cast<QLineEdit*>(view.widgetFor(f.txtClave));
    ASSERT_NE(nombre, nullptr);
    ASSERT_NE(clave, nullptr);

    nombre->setFocus();
    ASSERT_TRUE(nombre->hasFocus());
    // "ő" is refused (not in the code page), the rest goes in up to five characters.
    TypeText(view, QStringLiteral("Añőo"));
    Press(view, Qt::Key_Backspace, QStringLiteral("\b"));
    TypeText(view, QStringLiteral("rita!"));
    EXPECT_EQ(f.txtNombre.Text, QStringLiteral("Añrit"));
    EXPECT_EQ(nombre->text(), f.txtNombre.Text);
    // Each refused character beeps: "ő", then "a" and "!" past the limit; Alt+X is no typing.
    Press(view, Qt::Key_X, QStringLiteral("x"), Qt::AltModifier);
    EXPECT_EQ(s.dialogs.beeps, 3);
    EXPECT_EQ(nombre->cursorPosition(), nombre->text().size());

    // Text committed by an input method takes the same road.
    Press(view, Qt::Key_Backspace, QStringLiteral("\b"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("é"));
    QApplication::sendEvent(nombre, &commit);
    EXPECT_EQ(f.txtNombre.Text, QStringLiteral("Añrié"));
    EXPECT_EQ(nombre->text(), QStringLiteral("Añrié"));

    // Pasted text goes in as typed: what the code page cannot write stays out.
    f.txtNombre.Text = QString();
    QGuiApplication::clipboard()->setText(QStringLiteral("Ñ€ő\r\nabcdef"));
    Press(view, Qt::Key_V, QString(), Qt::ControlModifier);
    EXPECT_EQ(f.txtNombre.Text, QStringLiteral("Ñ€abc"));
    EXPECT_EQ(nombre->text(), QStringLiteral("Ñ€abc"));
    EXPECT_EQ(f.aceptar, 0);  // the line end pressed no button

    // The model's own changes show; a password box shows only its mask.
    f.txtNombre.Text = QStringLiteral("Luis");
    clave->setFocus();
    TypeText(view, QStringLiteral("sol"));
    EXPECT_EQ(f.txtClave.Text, QStringLiteral("sol"));
    EXPECT_EQ(clave->text(), QStringLiteral("***"));
    EXPECT_EQ(nombre->text(), QStringLiteral("Luis"));

    // Enter and Esc press the default and cancel buttons, whatever has the focus.
    Press(view, Qt::Key_Return, QStringLiteral("\r"));
    Press(view, Qt::Key_Escape, QStringLiteral("\x1b"));
    EXPECT_EQ(f.aceptar, 1);
    EXPECT_EQ(f.cancelar, 1);
    EXPECT_EQ(f.txtClave.Text, QStringLiteral("sol"));

    // A locked box takes nothing.
    f.txtClave.Locked = true;
    const int beeps = s.dialogs.beeps;
    TypeText(view, QStringLiteral("x"));
    EXPECT_EQ(f.txtClave.Text, QStringLiteral("sol"));
    EXPECT_TRUE(clave->isReadOnly());
    EXPECT_EQ(s.dialogs.beeps, beeps + 1);
    f.Unload();
}

}  // namespace
