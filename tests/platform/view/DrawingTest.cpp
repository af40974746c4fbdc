// What the controls look like on the screen: shapes with their outline, border and fill,
// lines between their end points, and the layout's fonts on their metric twins.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>

#include "ViewTestSupport.h"
#include "platform/model/Controls.h"
#include "platform/qt/FormSurface.h"

namespace {

using plataforma::Shape;
namespace c = plataforma::colores;

class DrawForm : public plataforma::Form {
  public:
    explicit DrawForm(plataforma::Services& s) : Form(s, QStringLiteral("frmDibujo")) {}
    Shape shpRecto{*this, QStringLiteral("shpRecto")};
    Shape shpRedondo{*this, QStringLiteral("shpRedondo")};
    Shape shpOvalo{*this, QStringLiteral("shpOvalo")};
    Shape shpMarco{*this, QStringLiteral("shpMarco")};
    plataforma::Line linDiagonal{*this, QStringLiteral("linDiagonal")};
    plataforma::Label lblTexto{*this, QStringLiteral("lblTexto")};

  protected:
    // Sizes are in model units at 15 per pixel: 300 is 20 px, 900 is 60 px and each 1200 step is
    // 80 px. The shapes therefore start at x 20, 100, 180 and 260, each from y 20 to 80.
    void Design() override {
        ClientWidth = 9000;
        ClientHeight = 3000;
        BackColor = c::Blanco;
        // 60 x 60 pixels each, 20 apart.
        int left = 300;
        for (Shape* s : {&shpRecto, &shpRedondo, &shpOvalo, &shpMarco}) {
            s->Move(left, 300, 900, 900);
            s->BorderColor = c::Rojo;
            s->BorderWidth = 3;
            // Only shpMarco is unfilled, so the white form background shows inside its border.
            s->Filled = s != &shpMarco;
            s->FillColor = c::Azul;
            left += 1200;
        }
        shpRecto.Outline = Shape::Form::Rectangle;
        shpRedondo.Outline = Shape::Form::RoundedRectangle;
        shpOvalo.Outline = Shape::Form::Oval;
        shpMarco.Outline = Shape::Form::Rectangle;
        // From (400, 20) to (460, 80) in pixels.
        linDiagonal.X1 = 6000;
        linDiagonal.Y1 = 300;
        linDiagonal.X2 = 6900;
        linDiagonal.Y2 = 1200;
        linDiagonal.BorderColor = c::Negro;
        // Placed at 500 px and transparent. Only the font test uses it, by changing its Font.
        lblTexto.Move(7500, 300, 1200, 600);
        lblTexto.Transparent = true;
    }
};

TEST(DrawingTest, ShapesAndLinesFillTheirBoxesAsTheModelSays) {
    prueba::CarpetaNueva folder;
    vistatest::QtServices s;
    DrawForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    // The drawn surface is grabbed once, and each pixel is compared with an exact colour.
    const QImage img = view.surface().grab().toImage();
    auto at = [&](int x, int y) { return QColor(img.pixel(x, y)); };
    const QColor red(Qt::red), blue(Qt::blue), white(Qt::white), black(Qt::black);

    struct Case {
        const char* what;
        QPoint point;
        QColor expected;
    };
    // The points follow from the pixel boxes. x 21 lies within the 3-pixel border of the rectangle
    // starting at 20. (100, 20) is the rounded rectangle's cut corner. (182, 22) is outside the
    // oval in 180 to 240. (261, 50) is the frame's border and (290, 50) its inside. (430, 50) lies
    // on the line from (400, 20) to (460, 80), and (445, 30) lies 15 px off it.
    const Case cases[] = {
        {"rectangle: border on its left edge", {21, 50}, red},
        {"rectangle: filled inside", {50, 50}, blue},
        {"rectangle: square corner", {21, 21}, red},
        {"rounded rectangle: filled inside", {130, 50}, blue},
        {"rounded rectangle: its corner cut off", {100, 20}, white},
        {"oval: filled at its centre", {210, 50}, blue},
        {"oval: its corner is background", {182, 22}, white},
        {"frame without fill: see-through inside", {290, 50}, white},
        {"frame without fill: border", {261, 50}, red},
        {"line: on the diagonal", {430, 50}, black},
        {"line: beside the diagonal", {445, 30}, white},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(at(k.point.x(), k.point.y()), k.expected);
    }
    f.Unload();
}

TEST(DrawingTest, LayoutFontsResolveToTheirTwinsAtPixelSizes) {
    struct Case {
        const char* name;
        double points;
        bool bold;
        const char* family;
        int pixels;
    };
    // The pixel sizes are the point sizes times 4/3 (96 pixels to 72 points): 8.25 gives 11, 13.5
    // gives 18, 12 gives 16, 48 gives 64 and 21.75 gives 29.
    const Case cases[] = {
        {"MS Sans Serif", 8.25, false, "Liberation Sans", 11},
        {"MS Sans Serif", 13.5, true, "Liberation Sans", 18},
        {"Arial", 12, true, "Liberation Sans", 16},
        {"Courier New", 48, true, "Liberation Mono", 64},
        {"Courier New", 21.75, true, "Liberation Mono", 29},
    };
    prueba::CarpetaNueva folder;
    vistatest::QtServices s;
    DrawForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    QWidget* label = view.widgetFor(f.lblTexto);
    ASSERT_NE(label, nullptr);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        f.lblTexto.Font = plataforma::Font{QString::fromLatin1(k.name), k.points, k.bold};
        // syncAll pushes the new Font onto the widget before it is read. QFontInfo reports the
        // font actually matched, so the expected family is the one substituted, not the one asked
        // for.
        s.display.syncAll();
        const QFontInfo info(label->font());
        EXPECT_EQ(info.family(), QString::fromLatin1(k.family));
        EXPECT_EQ(info.pixelSize(), k.pixels);
        EXPECT_EQ(info.bold(), k.bold);
    }
    f.Unload();
}

}  // namespace
