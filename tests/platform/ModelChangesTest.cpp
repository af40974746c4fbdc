/*
 * Checks that the global ModelChanges counter moves on every change to what a window shows and
 * stays put when a value already shown is written again. The cases run in order on one window, so
 * each starts from the state the earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/model/Controls.h"
#include "platform/model/Form.h"
#include "platform/model/Menu.h"
#include "platform/model/Secreto.h"
#include "tests/harness/Servicios.h"

// A window looks at its model again only when the count of model changes has moved: every way
// of changing what it shows must move it, and writing back what is already there must not.

namespace {

using namespace plataforma;

class Ventana : public Form {
  public:
    explicit Ventana(Services& s) : Form(s, QStringLiteral("Ventana")) {}

    Label lblReloj{*this, QStringLiteral("lblReloj")};
    TextBox txtClave{*this, QStringLiteral("txtClave")};
    ListBox lstPartidas{*this, QStringLiteral("lstPartidas")};
    PictureBox picTiluk{*this, QStringLiteral("picTiluk")};
    MenuItem mnuJuego{*this, QStringLiteral("mnuJuego"), QStringLiteral("&Juego")};
};

struct Caso {
    const char* nombre;
    std::function<void(Ventana&)> cambio;
    bool cuenta;
};

// Set-up changes happen before any case is measured, so the first three cases write back exactly
// these values.
TEST(ModelChangesTest, EveryChangeOfWhatAWindowShowsCountsAndRewritingItDoesNot) {
    prueba::ServiciosPrueba s;
    Ventana v{s.servicios};
    v.lblReloj.Caption = QStringLiteral("00:00:05");
    v.lblReloj.Move(9630, 570, 2340, 555);
    v.txtClave.PasswordChar = u'*';
    v.lstPartidas.AddItem(QStringLiteral("PARTIDAS"));
    v.lstPartidas.AddItem(QStringLiteral("Ana"));

    // Order matters. "the same font size again" writes 8.25, the size the label holds before any
    // case changes it. The password is wiped after a character was typed, so the text really
    // changes. Luis is added before index 1 (Ana) is removed, so Select(1) picks Luis.
    const Caso casos[] = {
        {"the same caption again",
         [](Ventana& w) { w.lblReloj.Caption = QStringLiteral("00:00:05"); }, false},
        {"the same place again", [](Ventana& w) { w.lblReloj.Move(9630, 570, 2340, 555); }, false},
        {"the same font size again", [](Ventana& w) { w.lblReloj.Font.Set(&Font::Size, 8.25); },
         false},
        {"a new caption", [](Ventana& w) { w.lblReloj.Caption = QStringLiteral("00:00:06"); },
         true},
        {"a caption moved in",
         [](Ventana& w) {
             QString t = QStringLiteral("00:00:07");
             w.lblReloj.Caption = std::move(t);
         },
         true},
        {"a caption copied from another",
         [](Ventana& w) { w.lblReloj.Caption = w.mnuJuego.Caption; }, true},
        {"a step down", [](Ventana& w) { w.lblReloj.Top = w.lblReloj.Top + 15; }, true},
        {"a count up", [](Ventana& w) { ++w.lblReloj.Left; }, true},
        {"hidden", [](Ventana& w) { w.lblReloj.Visible = false; }, true},
        {"a font size", [](Ventana& w) { w.lblReloj.Font.Set(&Font::Size, 24.0); }, true},
        {"a typed character", [](Ventana& w) { w.txtClave.Append(u'a'); }, true},
        {"a wiped password", [](Ventana& w) { BorrarSecreto(w.txtClave.Text); }, true},
        {"an entry added", [](Ventana& w) { w.lstPartidas.AddItem(QStringLiteral("Luis")); }, true},
        {"an entry removed", [](Ventana& w) { w.lstPartidas.RemoveItem(1); }, true},
        {"an entry chosen", [](Ventana& w) { w.lstPartidas.Select(1); }, true},
        {"the list emptied", [](Ventana& w) { w.lstPartidas.Clear(); }, true},
        {"a picture",
         [](Ventana& w) {
             w.picTiluk.SetPicture(Picture{QStringLiteral("Tiluk1.bmp"), 48, 46});
         },
         true},
        {"brought to the front", [](Ventana& w) { w.lblReloj.ZOrder(); }, true},
        {"the focus moved", [](Ventana& w) { w.SetFocus(w.txtClave); }, true},
        {"a menu checked", [](Ventana& w) { w.mnuJuego.Checked = true; }, true},
        {"a window caption", [](Ventana& w) { w.Caption = QStringLiteral("Juego"); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const std::uint64_t antes = ModelChanges();
        c.cambio(v);
        // Only whether the counter moved is checked, not by how much.
        EXPECT_EQ(ModelChanges() != antes, c.cuenta);
    }
}

}  // namespace
