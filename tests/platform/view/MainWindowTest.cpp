// The game's own windows on the screen: the splash, dismissed by a click on its bare area,
// and the main window with its exact client area and its menu shortcuts.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPointer>

#include "ViewTestSupport.h"
#include "platform/qt/FormSurface.h"
#include "platform/qt/MenuBarView.h"
#include "results/Programa.h"

namespace {

using vistatest::QtServices;

TEST(MainWindowTest, SplashGivesWayToAMainWindowOf794By548) {
    prueba::CarpetaNueva folder;
    QtServices s;
    Programa p(s.services);
    p.Iniciar();

    plataforma::FormView& splash = vistatest::ShownView(s.display, p.frmPresenta);
    EXPECT_EQ(splash.surface().size(), QSize(629, 361));
    EXPECT_EQ(splash.windowTitle(), QStringLiteral("Juego de Tiluk (pulsa una tecla)"));
    EXPECT_EQ(s.display.view(p.Tiluk), nullptr);  // hidden until the splash goes

    // A click on the splash's bare area runs its Form_Click.
    QPointer<plataforma::FormView> gone = &splash;
    QTest::mouseClick(splash.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      splash.surface().mapTo(&splash, QPoint(300, 40)));
    EXPECT_TRUE(QFile::exists(QStringLiteral("Vel.dat")));
    EXPECT_FALSE(p.frmPresenta.IsLoaded());

    plataforma::FormView& main = vistatest::ShownView(s.display, p.Tiluk);
    EXPECT_EQ(main.windowTitle(), QStringLiteral("Juego de Tiluk. Versión 1.5"));
    EXPECT_EQ(main.surface().size(), QSize(794, 548));
    ASSERT_NE(main.menus(), nullptr);
    EXPECT_EQ(main.size(), QSize(794, 548 + main.menus()->height()));
    EXPECT_EQ(main.minimumSize(), main.maximumSize());
    EXPECT_FALSE(main.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(main.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(gone.isNull());
}

TEST(MainWindowTest, MenuShortcutsRunTheGamesHandlers) {
    prueba::CarpetaNueva folder;
    QtServices s;
    Programa p(s.services);
    p.Iniciar();
    p.Tiluk.Show();
    plataforma::FormView& main = vistatest::ShownView(s.display, p.Tiluk);
    auto* modo = qobject_cast<QLabel*>(main.widgetFor(p.Tiluk.lblModo));
    auto* tiempo = qobject_cast<QLabel*>(main.widgetFor(p.Tiluk.lblMensajeTiem));
    ASSERT_TRUE(modo != nullptr && tiempo != nullptr);
    plataforma::MenuBarView& bar = *main.menus();

    QTest::keyClick(&main, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(p.Tiluk.Modo, 2);
    EXPECT_EQ(modo->text(), QStringLiteral("Inglés y castellano"));
    EXPECT_TRUE(bar.actionFor(p.Tiluk.EntradasModo[1])->isChecked());
    EXPECT_FALSE(bar.actionFor(p.Tiluk.EntradasModo[0])->isChecked());

    QTest::keyClick(&main, Qt::Key_F2);
    EXPECT_EQ(p.Tiluk.Tiempo, 2);
    EXPECT_EQ(tiempo->text(), p.Tiluk.lblMensajeTiem.Caption);
    EXPECT_TRUE(bar.actionFor(p.Tiluk.EntradasTiempo[2])->isChecked());
    EXPECT_FALSE(bar.actionFor(p.Tiluk.EntradasTiempo[0])->isChecked());
}

// The centre of a control, in the window's coordinates.
QPoint Centre(plataforma::FormView& view, const plataforma::Control& c) {
    const QPoint client((c.Left + c.Width / 2) / 15, (c.Top + c.Height / 2) / 15);
    return view.surface().mapTo(&view, client);
}

TEST(MainWindowTest, WildcardAndLetterBoxesAnswerThePlayersClicks) {
    prueba::CarpetaNueva folder;
    QtServices s;
    Programa p(s.services);
    p.Iniciar();
    juego::Tiluk& t = p.Tiluk;
    t.Show();
    // A word in play without the modal screens of a new game: as a resumed game starts.
    t.ElegirModo(3);
    t.fSinPartida = false;
    t.comodines = 3;
    t.fReanudar = true;
    // Two wildcards must leave the word unfinished (PAPA would end it, and the bonus screen
    // would then wait for a player): a word of three letters or more is drawn.
    const auto letras = [&t] {
        QString distintas;
        for (const QChar c : t.Palabra)
            if (!distintas.contains(c)) distintas += c;
        return distintas.size();
    };
    do {
        t.NúmPalabra = 20;
        t.SiguientePalabra();
    } while (letras() < 3);
    ASSERT_GE(t.Longitud, 4);
    s.display.syncAll();
    plataforma::FormView& main = vistatest::ShownView(s.display, p.Tiluk);
    auto click = [&](const plataforma::Control& c) {
        QTest::mouseClick(main.windowHandle(), Qt::LeftButton, Qt::NoModifier, Centre(main, c));
    };

    for (int caja = 2; caja <= 3; ++caja) click(t.lblComodín[caja]);
    EXPECT_FALSE(t.fComodín);
    // The first box and the first one holding another letter.
    int otra = 2;
    while (t.Palabra[otra - 1] == t.Palabra[0]) ++otra;
    for (int caja : {1, otra}) {
        SCOPED_TRACE(caja);
        click(t.lblComodín[1]);
        ASSERT_TRUE(t.fComodín);
        click(t.lblLetra[caja]);
        EXPECT_FALSE(t.fComodín);
        EXPECT_EQ(t.lblLetra[caja].Caption, t.Palabra.mid(caja - 1, 1));
    }
    EXPECT_EQ(t.comodines, 1);
    t.tmrTiempo.Enabled = false;
}

}  // namespace
