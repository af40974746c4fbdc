// The game's screens as a player sees them: each window's client size, the ACEPTAR button
// with its font and the frame behind it, the level screen's paragraph in its box, and the
// background pictures drawn over the whole client area.

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>

#include "ProgramaReal.h"
#include "ViewTestSupport.h"
#include "platform/qt/FormSurface.h"
#include "results/Programa.h"

namespace {

using vistatest::QtServices;

class ScreenLayoutTest : public vistatest::ProgramaReal {
  protected:
    // The form's window, made and brought up to date without showing it.
    plataforma::FormView& View(plataforma::Form& form) {
        if (!form.IsLoaded()) form.Load();
        plataforma::FormView& v = s.display.viewFor(form, false);
        v.sync();
        return v;
    }
};

// A background picture that is the named art and covers the client area from its top left.
void ExpectBackground(const plataforma::FormView& v, const char* art) {
    const QImage dibujo(QStringLiteral(":/art/") + QString::fromLatin1(art));
    ASSERT_FALSE(dibujo.isNull()) << art;
    const QImage fondo = v.surface().picture().toImage();
    EXPECT_EQ(fondo.size(), dibujo.size()) << art;
    EXPECT_EQ(fondo.convertToFormat(QImage::Format_RGB32),
              dibujo.convertToFormat(QImage::Format_RGB32))
        << art;
}

// "ACEPTAR" in Arial 9 bold (our metric twin), at its place, on its green rounded frame.
void ExpectAceptar(const plataforma::FormView& v, const plataforma::CommandButton& boton,
                   const plataforma::Shape& marco, const QRect& lugar) {
    auto* b = qobject_cast<QPushButton*>(v.widgetFor(boton));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), QStringLiteral("ACEPTAR"));
    EXPECT_EQ(b->font().family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(b->font().pixelSize(), 12);
    EXPECT_TRUE(b->font().bold());
    EXPECT_EQ(b->geometry(), lugar);
    QWidget* m = v.widgetFor(marco);
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->geometry().contains(lugar));
    EXPECT_TRUE(b->isDefault());
}

TEST_F(ScreenLayoutTest, TheMainWindowDrawsItsSkyAndLedgeOverTheWholeClientArea) {
    plataforma::FormView& v = View(p.Tiluk);
    EXPECT_EQ(v.surface().size(), QSize(794, 548));
    ExpectBackground(v, "fondo.png");
    EXPECT_EQ(v.surface().picture().size(), v.surface().size());
}

TEST_F(ScreenLayoutTest, TheNameDialog) {
    plataforma::FormView& v = View(p.frmNombre);
    EXPECT_EQ(v.surface().size(), QSize(325, 117));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Nombre del jugador"));
    EXPECT_FALSE(v.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ExpectAceptar(v, p.frmNombre.cmdAceptar, p.frmNombre.shpAceptar, QRect(112, 68, 95, 27));
    ExpectBackground(v, "nombre.png");
}

TEST_F(ScreenLayoutTest, TheLevelScreenAndItsParagraphBox) {
    p.Tiluk.Load();
    p.Tiluk.Modo = 5;
    p.Tiluk.NúmNivel = 1;
    plataforma::FormView& v = View(p.frmNivel);
    EXPECT_EQ(v.surface().size(), QSize(565, 306));
    EXPECT_FALSE(v.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ExpectAceptar(v, p.frmNivel.cmdAceptar, p.frmNivel.shpAceptar, QRect(104, 260, 95, 27));
    ExpectBackground(v, "nivel.png");
    // The paragraph stands inside its rounded box, within the middle of its border of 5.
    QWidget* caja = v.widgetFor(p.frmNivel.Shape1);
    QWidget* parrafo = v.widgetFor(p.frmNivel.Label2);
    ASSERT_NE(caja, nullptr);
    ASSERT_NE(parrafo, nullptr);
    EXPECT_EQ(caja->geometry(), QRect(22, 110, 377, 117));
    EXPECT_TRUE(caja->geometry().adjusted(2, 2, -2, -2).contains(parrafo->geometry()));
    EXPECT_EQ(p.frmNivel.Shape1.BorderWidth, 5);
    EXPECT_EQ(p.frmNivel.Shape1.Outline, plataforma::Shape::Form::RoundedRectangle);
    EXPECT_FALSE(p.frmNivel.Label2.Caption->isEmpty());
}

TEST_F(ScreenLayoutTest, TheBonusScreen) {
    p.Tiluk.Load();
    p.Tiluk.NúmPalabra = 6;
    plataforma::FormView& v = View(p.frmPuntos);
    EXPECT_EQ(v.surface().size(), QSize(465, 306));
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Tiluks"));
    EXPECT_FALSE(v.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    ExpectAceptar(v, p.frmPuntos.cmdAceptar, p.frmPuntos.shpAceptar, QRect(190, 260, 95, 27));
    ExpectBackground(v, "puntos.png");
}

}  // namespace
