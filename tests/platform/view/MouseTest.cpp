// A click runs the Click of the control under the pointer, in the model's z-order; shapes
// and disabled controls let it through, and the form's bare area runs the form's own click.

#include <gtest/gtest.h>

#include <QWindow>

#include "ViewTestSupport.h"
#include "platform/model/Controls.h"
#include "platform/qt/FormSurface.h"

namespace {

using plataforma::Label;
using plataforma::Shape;
using vistatest::QtServices;

class ClickForm : public plataforma::Form {
  public:
    explicit ClickForm(plataforma::Services& s) : Form(s, QStringLiteral("frmClics")) {
        for (Label* l : {&lblAtras, &lblDelante, &lblBajoMarco, &lblApagado}) {
            l->Click = [this, l] { clicks.append(l->Name); };
        }
        picFoto.Click = [this] { clicks.append(QStringLiteral("picFoto")); };
        cmdBoton.Click = [this] { clicks.append(QStringLiteral("cmdBoton")); };
    }

    // Back to front.
    Label lblAtras{*this, QStringLiteral("lblAtras")};
    Label lblDelante{*this, QStringLiteral("lblDelante")};
    Label lblBajoMarco{*this, QStringLiteral("lblBajoMarco")};
    Shape shpMarco{*this, QStringLiteral("shpMarco")};
    Label lblApagado{*this, QStringLiteral("lblApagado")};
    plataforma::PictureBox picFoto{*this, QStringLiteral("picFoto")};
    plataforma::CommandButton cmdBoton{*this, QStringLiteral("cmdBoton")};
    QStringList clicks;

  protected:
    void Design() override {
        ClientWidth = 9000;
        ClientHeight = 3000;
        // In pixels: lblAtras 0-99, lblDelante 50-149 over it, the frame over lblBajoMarco at
        // 200-259, the disabled label at 300-359, the picture at 400-459, the button 500-599.
        lblAtras.Move(0, 0, 1500, 600);
        lblDelante.Move(750, 0, 1500, 600);
        lblBajoMarco.Move(3000, 0, 900, 600);
        shpMarco.Move(3000, 0, 900, 600);
        lblApagado.Move(4500, 0, 900, 600);
        lblApagado.Enabled = false;
        picFoto.Move(6000, 0, 900, 600);
        cmdBoton.Move(7500, 0, 1500, 600);
        cmdBoton.Caption = QStringLiteral("Botón");
    }
    void Form_Click() override { clicks.append(QStringLiteral("Form")); }
};

// A point of the client area in the window's coordinates.
QPoint InWindow(plataforma::FormView& view, QPoint client) {
    return view.surface().mapTo(&view, client);
}

// A click as the window system delivers it: the toolkit finds the widget under the pointer.
void Click(plataforma::FormView& view, QPoint client) {
    QTest::mouseClick(view.windowHandle(), Qt::LeftButton, Qt::NoModifier, InWindow(view, client));
}

TEST(MouseTest, ReachTheControlInFrontOrTheForm) {
    struct Case {
        const char* what;
        QPoint at;  // client pixels
        QString expected;
    };
    const std::vector<Case> cases = {
        {"back label alone", {20, 20}, "lblAtras"},
        {"where the labels overlap", {75, 20}, "lblDelante"},
        {"a shape lets the click through", {230, 20}, "lblBajoMarco"},
        {"a disabled label lets it through to the form", {330, 20}, "Form"},
        {"a picture box", {430, 20}, "picFoto"},
        {"a button", {550, 20}, "cmdBoton"},
        {"the bare form", {300, 150}, "Form"},
    };
    prueba::CarpetaNueva folder;
    QtServices s;
    ClickForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.clicks.clear();
        Click(view, c.at);
        EXPECT_EQ(f.clicks, QStringList{c.expected});
    }

    // Brought in front by the model, the back label takes the overlap.
    f.lblAtras.ZOrder();
    s.display.syncAll();
    f.clicks.clear();
    Click(view, {75, 20});
    EXPECT_EQ(f.clicks, QStringList{"lblAtras"});

    // Hidden, a control takes no clicks; a press released elsewhere is no click.
    f.lblAtras.Visible = false;
    f.lblDelante.Visible = false;
    s.display.syncAll();
    f.clicks.clear();
    Click(view, {20, 20});
    QTest::mousePress(view.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      InWindow(view, {550, 20}));
    QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        InWindow(view, {300, 150}));
    EXPECT_EQ(f.clicks, QStringList{"Form"});
    f.Unload();
}

}  // namespace
