/*
 * Drives a small Form subclass through typing, Enter, Esc, Tab, loading and unloading, and checks
 * the order in which keys reach the buttons, the form's key preview and the text box. It also
 * checks focus skipping over a locked box, a refusable close, control z-order and disabled menus.
 * Each test gets a fresh dialog and fresh test services from the fixture.
 */
#include <gtest/gtest.h>

#include "platform/model/Controls.h"
#include "platform/model/Form.h"
#include "platform/model/Menu.h"
#include "tests/harness/Servicios.h"

namespace {

using namespace plataforma;

// A small dialog: a name box, an accept button (default and cancel) and a key preview that
// turns letters to upper case and drops digits.
class Dialogo : public Form {
  public:
    explicit Dialogo(Services& s) : Form(s, QStringLiteral("Dialogo")) {
        cmdAceptar.Click = [this] { ++aceptados; };
    }

    Label lblFondo{*this, QStringLiteral("lblFondo")};
    TextBox txtNombre{*this, QStringLiteral("txtNombre")};
    CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};
    int aceptados = 0;
    int cargas = 0;
    QString vistas;
    bool negarCierre = false;

  protected:
    void Design() override {
        KeyPreview = true;
        txtNombre.Text = QString();
        txtNombre.MaxLength = 5;
        cmdAceptar.Default = true;
        cmdAceptar.Cancel = true;
    }
    void Form_Load() override { ++cargas; }
    // Each key is logged in vistas before it is changed; setting k to 0 swallows it, so the box
    // never sees it and does not beep.
    void Form_KeyPress(std::int16_t& k) override {
        vistas += QChar(k);
        if (k >= 'a' && k <= 'z') k = static_cast<std::int16_t>(k - 32);
        if (k >= '0' && k <= '9') k = 0;
    }
    void Form_QueryUnload(std::int16_t& cancel, UnloadMode) override {
        cancel = negarCierre ? 1 : 0;
    }
};

class FormTest : public ::testing::Test {
  protected:
    prueba::ServiciosPrueba s;
    Dialogo d{s.servicios};
};

// "an1a": the preview logs all four keys, upper-cases the letters and drops the 1, so the box gets
// "ANA". Enter and Esc both reach cmdAceptar, which is default and cancel, and Backspace (8)
// removes the last letter.
TEST_F(FormTest, KeysMeetTheButtonsThenThePreviewThenTheBox) {
    d.Load();
    d.Type(d.txtNombre, QStringLiteral("an1a"));
    EXPECT_EQ(d.txtNombre.Text, QStringLiteral("ANA"));
    EXPECT_EQ(d.vistas, QStringLiteral("an1a"));
    d.KeyPress(13, &d.txtNombre);
    d.KeyPress(27, &d.txtNombre);
    EXPECT_EQ(d.aceptados, 2);
    EXPECT_EQ(d.vistas, QStringLiteral("an1a"));  // Enter and Esc went to the button only
    d.KeyPress(8, &d.txtNombre);
    EXPECT_EQ(d.txtNombre.Text, QStringLiteral("AN"));
}

// "ñandúes": the preview upper-cases only a to z, so ñ and ú stay as they are, and MaxLength 5
// stops at "ñANDú". Later, Accepts rejects Ж and Ł as outside the code page.
TEST_F(FormTest, TextBoxTakesNoMoreThanItsLengthNorForeignCharacters) {
    d.Load();
    d.Type(d.txtNombre, QStringLiteral("ñandúes"));
    EXPECT_EQ(d.txtNombre.Text, QStringLiteral("ñANDú"));
    // The two letters past the limit are refused with a beep; a digit the form's own key
    // handler dropped is no refusal of the box.
    EXPECT_EQ(s.dialogos.pitidos, 2);
    d.txtNombre.Text = QStringLiteral("AB");
    d.Type(d.txtNombre, QStringLiteral("7c"));
    EXPECT_EQ(d.txtNombre.Text, QStringLiteral("ABC"));
    EXPECT_EQ(s.dialogos.pitidos, 2);
    d.txtNombre.Text = QString();
    for (QChar c : QStringLiteral("ЖaŁb")) {
        if (d.txtNombre.Accepts(c)) d.txtNombre.Append(c);
    }
    EXPECT_EQ(d.txtNombre.Text, QStringLiteral("ab"));
}

// Tab moves forward and Tab(true) moves back; with the box locked, cmdAceptar is the only
// focusable control, so both directions stay on it.
TEST_F(FormTest, TabPassesByABoxThePlayerCannotTypeInto) {
    d.Load();
    EXPECT_EQ(d.ActiveControl, &d.txtNombre);
    d.Tab();
    EXPECT_EQ(d.ActiveControl, &d.cmdAceptar);
    d.Unload();
    // Read-only, the box takes the focus neither when the window opens nor by Tab, either way.
    d.txtNombre.Locked = true;
    d.Load();
    EXPECT_EQ(d.ActiveControl, &d.cmdAceptar);
    d.Tab();
    EXPECT_EQ(d.ActiveControl, &d.cmdAceptar);
    d.Tab(true);
    EXPECT_EQ(d.ActiveControl, &d.cmdAceptar);
    d.txtNombre.Locked = false;
    d.Tab(true);
    EXPECT_EQ(d.ActiveControl, &d.txtNombre);
}

// Show on an unloaded form loads it again: Form_Load runs a second time and Design resets the
// text, while the screen service logs the unload and the show.
TEST_F(FormTest, EveryLoadStartsFromTheDesignAndAClosingCanBeRefused) {
    d.Load();
    d.txtNombre.Text = QStringLiteral("X");
    d.negarCierre = true;
    EXPECT_FALSE(d.Unload());
    EXPECT_TRUE(d.IsLoaded());
    d.negarCierre = false;
    EXPECT_TRUE(d.Unload());
    EXPECT_FALSE(d.IsLoaded());
    EXPECT_EQ(d.txtNombre.Text, QStringLiteral("X"));  // members outlive the unload
    d.Show();
    EXPECT_EQ(d.cargas, 2);
    EXPECT_TRUE(d.txtNombre.Text->isEmpty());
    EXPECT_EQ(s.pantalla.sucesos, (QStringList{"unload Dialogo", "show Dialogo"}));
}

// lblFondo is declared first, so it starts at the front of Controls; ZOrder moves it to the end
// without adding a copy.
TEST_F(FormTest, BringingAControlToTheFrontPutsItLast) {
    ASSERT_EQ(d.Controls.front(), &d.lblFondo);
    d.lblFondo.ZOrder();
    EXPECT_EQ(d.Controls.back(), &d.lblFondo);
    EXPECT_EQ(d.Controls.size(), 3u);
}

// Activate runs Click only when the item and its parent menu are both enabled, so just the first
// of the three calls counts.
TEST_F(FormTest, DisabledMenusRunNothing) {
    MenuItem juego{d, QStringLiteral("mnuJuego"), QStringLiteral("&Juego")};
    MenuItem nuevo{juego, QStringLiteral("mnuNuevo"), QStringLiteral("Nuevo"),
                   QStringLiteral("Ctrl+N")};
    int veces = 0;
    nuevo.Click = [&] { ++veces; };
    nuevo.Activate();
    nuevo.Enabled = false;
    nuevo.Activate();
    nuevo.Enabled = true;
    juego.Enabled = false;
    nuevo.Activate();
    EXPECT_EQ(veces, 1);
}

}  // namespace
