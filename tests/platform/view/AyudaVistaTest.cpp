// The rules page and the about screen on the screen, with the real fonts: every text fits
// its label, each heading hides only the blanks left for it, the help menu opens the screens
// and the advert opens the dictionary.

#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "ProgramaReal.h"
#include "ViewTestSupport.h"
#include "game/Textos.h"
#include "platform/model/Controls.h"
#include "platform/qt/FormSurface.h"
#include "platform/qt/MenuBarView.h"
#include "results/Programa.h"

namespace {

using vistatest::QtServices;

// Gives null when the view's widget for the label is not a QLabel. Callers check for that or use
// the result as it comes.
QLabel* Widget(plataforma::FormView& v, const plataforma::Label& l) {
    return qobject_cast<QLabel*>(v.widgetFor(l));
}

class AyudaVistaTest : public vistatest::ProgramaReal {};

// Whether each label's text, wrapped as the window wraps it, stays inside the label.
void CadaTextoCabe(QtServices& s, plataforma::Form& f, const QSet<QString>& fichas) {
    f.Show();
    plataforma::FormView& v = vistatest::ShownView(s.display, f);
    // Controls that are not Labels, and labels with an empty caption, have nothing to fit and are
    // skipped.
    for (plataforma::Control* c : f.Controls) {
        auto* l = dynamic_cast<plataforma::Label*>(c);
        if (l == nullptr || l->Caption->isEmpty()) continue;
        SCOPED_TRACE(l->Name.toStdString());
        QLabel* w = Widget(v, *l);
        ASSERT_NE(w, nullptr);
        // A tile holds a single letter, so its inked box must fit the tile. Any other label's
        // text, wrapped at the label's width, must need no more height than the label has.
        if (fichas.contains(l->Name)) {
            // A tile's letter: its ink fits the tile.
            const QRect tinta = QFontMetrics(w->font()).tightBoundingRect(w->text());
            EXPECT_LE(tinta.width(), w->width());
            EXPECT_LE(tinta.height(), w->height());
        } else {
            EXPECT_LE(w->heightForWidth(w->width()), w->height()) << w->text().toStdString();
        }
    }
    // Unloaded, so the next Show of the same form starts again from its design.
    f.Unload();
}

TEST_F(AyudaVistaTest, EveryTextFitsItsLabelInTheRealFonts) {
    CadaTextoCabe(s, p.frmNormas, {});
    CadaTextoCabe(s, p.frmAcerca, {"Label9", "Label10", "Label11", "Label12", "Label13"});
    // The about screen's tiles at their widest letters.
    p.frmAcerca.Show();
    // Each tile is clicked five times. The checks below then find X on Label10 and R on Label12.
    for (int k = 0; k < 5; ++k) {
        for (plataforma::Label* l :
             {&p.frmAcerca.Label9, &p.frmAcerca.Label10, &p.frmAcerca.Label11, &p.frmAcerca.Label12,
              &p.frmAcerca.Label13}) {
            l->Click();
        }
    }
    plataforma::FormView& v = vistatest::ShownView(s.display, p.frmAcerca);
    // syncAll brings the captions the clicks changed onto the widgets before their text is read.
    s.display.syncAll();
    EXPECT_EQ(Widget(v, p.frmAcerca.Label10)->text(), QStringLiteral("X"));
    EXPECT_EQ(Widget(v, p.frmAcerca.Label12)->text(), QStringLiteral("R"));
}

TEST_F(AyudaVistaTest, NoTextOfTheRulesRunsIntoAnother) {
    p.frmNormas.Show();
    plataforma::FormView& v = vistatest::ShownView(s.display, p.frmNormas);
    // The room each text takes, as wrapped.
    auto ocupa = [&](int n) {
        QLabel* w = Widget(v, p.frmNormas.Etiqueta(n));
        QRect r = w->geometry();
        r.setHeight(std::min(w->heightForWidth(w->width()), w->height()));
        return r;
    };
    // These heading and text pairs are meant to overlap (see the next test) and are skipped in
    // either order. Starting b at a+1 checks each pair of the 26 labels once.
    const QSet<QPair<int, int>> encima = {{3, 2}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}};
    for (int a = 1; a <= 26; ++a) {
        for (int b = a + 1; b <= 26; ++b) {
            if (encima.contains({a, b}) || encima.contains({b, a})) continue;
            EXPECT_FALSE(ocupa(a).intersects(ocupa(b))) << "Label" << a << " and Label" << b;
        }
    }
}

TEST_F(AyudaVistaTest, EachHeadingCoversOnlyTheBlanksLeftForIt) {
    p.frmNormas.Show();
    plataforma::FormView& v = vistatest::ShownView(s.display, p.frmNormas);
    const int pares[][2] = {{3, 2}, {5, 6}, {7, 8}, {9, 10}, {11, 12}, {13, 14}};
    for (const auto& par : pares) {
        QLabel* encabezado = Widget(v, p.frmNormas.Etiqueta(par[0]));
        QLabel* texto = Widget(v, p.frmNormas.Etiqueta(par[1]));
        SCOPED_TRACE(encabezado->text().toStdString());
        const QString& cuerpo = p.frmNormas.Etiqueta(par[1]).Caption;
        // Counts both leading and trailing blanks: "   Texto " gives 4. hueco is the width of that
        // many spaces in the text's font.
        const auto blancos = cuerpo.size() - cuerpo.trimmed().size();
        const int hueco = QFontMetrics(texto->font()).horizontalAdvance(QString(blancos, ' '));
        const int rótulo = QFontMetrics(encabezado->font()).horizontalAdvance(encabezado->text());
        // The heading's text stands inside the room, and its background ends before the
        // first word of the text.
        EXPECT_LT(rótulo, hueco);
        // The heading's right edge lies at most hueco past the text's left edge, so its background
        // stops before the first word.
        EXPECT_LE(encabezado->geometry().right() - texto->geometry().left(), hueco);
        EXPECT_LE(rótulo, encabezado->width());
        // The heading's bottom lies below the text's top, so the two share a line.
        EXPECT_GT(encabezado->y() + encabezado->height(), texto->y());
    }
}

TEST_F(AyudaVistaTest, TheHelpMenuOpensTheScreensAndTheAdvertOpensTheDictionary) {
    p.Iniciar();
    p.Tiluk.Show();
    plataforma::FormView& main = vistatest::ShownView(s.display, p.Tiluk);
    plataforma::MenuBarView& bar = *main.menus();

    QStringList vistos;
    // Both timers are started before the menu action, because the action returns only once the
    // screen is closed, as the IsLoaded checks after it show. After 150 ms the visible view's
    // title is logged, and on the about screen the advert's tooltip, the cursors and a click on
    // the advert are checked. Esc then closes it. The 5000 ms timer unloads a screen that Esc
    // failed to close, so the test cannot hang.
    auto cerrarConEsc = [&](plataforma::Form& f) {
        QTimer::singleShot(150, [&] {
            plataforma::FormView* v = s.display.view(f);
            if (v != nullptr && v->isVisible()) {
                vistos << v->windowTitle();
                if (&f == &p.frmAcerca) {
                    QWidget* anuncio = v->widgetFor(p.frmAcerca.picPubli1);
                    vistos << anuncio->toolTip();
                    EXPECT_EQ(anuncio->cursor().shape(), Qt::PointingHandCursor);
                    EXPECT_EQ(v->widgetFor(p.frmAcerca.Label14)->cursor().shape(), Qt::ArrowCursor);
                    QTest::mouseClick(anuncio, Qt::LeftButton, Qt::NoModifier, QPoint(90, 30));
                }
                QTest::keyClick(v, Qt::Key_Escape);
            }
        });
        QTimer::singleShot(5000, [&f] {
            if (f.IsLoaded()) f.Unload();
        });
    };
    cerrarConEsc(p.frmNormas);
    bar.actionFor(p.Tiluk.mnuNormas)->trigger();
    EXPECT_FALSE(p.frmNormas.IsLoaded());
    cerrarConEsc(p.frmAcerca);
    bar.actionFor(p.Tiluk.mnuAcerca)->trigger();
    EXPECT_FALSE(p.frmAcerca.IsLoaded());
    EXPECT_EQ(vistos, (QStringList{"Normas del juego", "Acerca del Juego de Tiluk",
                                   "Enlace a https://dle.rae.es/"}));
    // The click on the advert opened the dictionary's address once.
    EXPECT_EQ(s.web.opened, QStringList{juego::DireccionWeb});

    // The main window's link button, clicked as a player clicks it.
    auto* boton = qobject_cast<QPushButton*>(main.widgetFor(p.Tiluk.cmdDravolinta));
    ASSERT_NE(boton, nullptr);
    // It shows the whole address, with room to spare.
    EXPECT_EQ(boton->text(), QStringLiteral("https://dle.rae.es/"));
    // The text's width plus 8 pixels still fits the button.
    EXPECT_LE(QFontMetrics(boton->font()).horizontalAdvance(boton->text()) + 8, boton->width());
    QTest::mouseClick(boton, Qt::LeftButton, Qt::NoModifier, QPoint(20, 8));
    // The button's click adds a second opening of the same address.
    EXPECT_EQ(s.web.opened, (QStringList{juego::DireccionWeb, juego::DireccionWeb}));
}

}  // namespace
