// Wherever Tab takes the focus, the player sees it: on every screen of the game, each control
// that Tab stops at looks different with the focus (a button's dotted frame, a box's caret)
// from how it looks without it. A stop that shows nothing would leave Enter pressing a button
// the player cannot tell.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "FocusMark.h"
#include "ScreenPictures.h"
#include "tests/records/Guardada.h"
#include "tests/results/Resultados.h"

namespace {

using plataforma::Control;
using plataforma::Form;

// Collects Tab stops for the focus test, using the screen-drawing helpers it inherits.
class FocusMarkTest : public vistatest::ScreenPictures {
  protected:
    // Tabs once round the window on show, by real Tab keys, and gives the controls Tab stopped
    // at; each must have the window's focus and show it.
    QStringList stops(Form& form) {
        picture(form);
        plataforma::FormView& view = vistatest::ShownView(s.pantalla, form);
        QStringList met;
        std::vector<const Control*> seen;
        // The loop is capped at 12 presses and ends when Tab reaches no active control or one
        // already met. For the name dialog, whose focus starts in txtNombre: Tab goes to
        // cmdAceptar, then to txtNombre, then to cmdAceptar again, which was already seen, so the
        // list is cmdAceptar, txtNombre.
        for (int i = 0; i < 12; ++i) {
            QWidget* target = QApplication::focusWidget();
            // Tab goes to the focused widget, or to the view when nothing has the focus, so the
            // key always has a target.
            QTest::keyClick(target != nullptr ? target : &view, Qt::Key_Tab);
            // The view is synced so that ActiveControl is read after the Tab has taken effect.
            view.sync();
            const Control* c = form.ActiveControl;
            if (c == nullptr) break;
            if (std::find(seen.begin(), seen.end(), c) != seen.end()) break;
            seen.push_back(c);
            met << c->Name;
            QWidget* w = view.widgetFor(*c);
            // Qt's focus widget and the model's active control must be the same control, or a stop
            // would be counted that the player does not see.
            EXPECT_EQ(QApplication::focusWidget(), w) << c->Name.toStdString();
            if (w != nullptr) {
                // ShowsTheFocus takes the focus away and then gives it back, so the next Tab
                // starts from this same control.
                EXPECT_TRUE(vistatest::ShowsTheFocus(view, *w)) << c->Name.toStdString();
            }
        }
        return met;
    }
};

TEST_F(FocusMarkTest, EveryTabStopOfEveryScreenShowsThatItHasTheFocus) {
    // One screen: its name for the trace, how to open it, and the stops it is expected to have.
    struct Pantalla {
        const char* nombre;
        std::function<Form&()> abrir;
        QStringList paradas;  // in Tab order, from the one after the focus at opening
    };
    // Loads a dialog and returns it, for the screens opened directly rather than through a menu.
    const auto modal = [this](Form& f) -> Form& {
        f.Load();
        return f;
    };
    const Pantalla pantallas[] = {
        {"splash",
         [this]() -> Form& {
             p.frmPresenta.Show();
             return p.frmPresenta;
         },
         {"cmdSalir"}},
        {"main window at a word",
         [this]() -> Form& {
             // The script stored under frmNombre types Ana and clicks ACEPTAR, so the new-game
             // menu entry gets past the name dialog without a player.
             s.modal.guiones[QStringLiteral("frmNombre")] = [](Form& f) {
                 auto& d = static_cast<juego::frmNombre&>(f);
                 d.Type(d.txtNombre, QStringLiteral("Ana"));
                 d.cmdAceptar.Click();
             };
             t().mnuNuevo.Activate();
             return t();
         },
         {"cmdMostrar"}},
        {"name", [&]() -> Form& { return modal(p.frmNombre); }, {"cmdAceptar", "txtNombre"}},
        {"level", [&]() -> Form& { return modal(p.frmNivel); }, {"cmdAceptar"}},
        {"bonus",
         [&]() -> Form& {
             t().NúmPalabra = 7;
             t().Fallo = 0;
             return modal(p.frmPuntos);
         },
         {"cmdAceptar"}},
        {"rules", [&]() -> Form& { return modal(p.frmNormas); }, {"cmdAceptar"}},
        {"about", [&]() -> Form& { return modal(p.frmAcerca); }, {"cmdAceptar"}},
        {"save",
         [&]() -> Form& {
             t().Nombre = QStringLiteral("Ana");
             t().fSinPartida = false;
             return modal(p.frmGuardar);
         },
         {"txtContrarep", "cmdGuardar", "cmdCancelar", "txtContraseña"}},
        {"resume",
         [&]() -> Form& {
             // One saved game and a counter of 1 give the resume dialog a game to list, so
             // lstLista is among its stops.
             escribir(QStringLiteral("Guardar.rnd"), prueba::Guardada{}.Ranura());
             escribir(QStringLiteral("Ultimo.dat"), registros::FormaContador(1));
             return modal(p.frmReanudar);
         },
         {"cmdReanudar", "cmdCancelar", "lstLista", "txtContraseña"}},
        {"honour board",
         [&]() -> Form& {
             // Ten places whose scores run from 300 down to 210 (300 - 10 * k for k = 0 to 9),
             // matched by a counter of 10.
             QByteArray plazas;
             for (int k = 0; k < 10; ++k)
                 plazas += prueba::Plaza(300 - 10 * k, QStringLiteral("Eva"));
             escribir(QStringLiteral("CeI.rnd"), plazas);
             escribir(QStringLiteral("UltCeI.dat"), registros::FormaContador(10));
             t().ModoHonor = 1;
             return modal(p.frmCuadro);
         },
         {"cmdRestablecer", "cmdImprimir", "cmdAceptar"}},
        {"congratulations",
         [&]() -> Form& {
             t().Modo = 1;
             t().Sonido = 1;
             return modal(p.frmFecha);
         },
         {"cmdAceptar"}},
        {"diploma",
         [&]() -> Form& {
             t().Sonido = 1;
             return modal(p.frmDiploma);
         },
         {"cmdImprimir", "cmdAceptar"}},
        {"last games",
         [&]() -> Form& {
             escribir(QStringLiteral("Part.rnd"),
                      prueba::Ultima(QStringLiteral("FINAL"), QStringLiteral("Eva")));
             escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(1));
             return modal(p.frmÚltimas);
         },
         {"cmdImprimir", "cmdAceptar"}},
    };
    for (const Pantalla& pantalla : pantallas) {
        // A failure reports the screen it happened on.
        SCOPED_TRACE(pantalla.nombre);
        Form& f = pantalla.abrir();
        // A failed ASSERT ends the whole test, so the screens after it are not checked.
        ASSERT_TRUE(f.IsLoaded());
        EXPECT_EQ(stops(f), pantalla.paradas);
        // Each screen is closed before the next one opens. The splash closes through its own click
        // handler, and the main window stays loaded because the later screens share it.
        if (&f == &p.frmPresenta) {
            p.frmPresenta.Form_Click();
        } else if (&f != &t()) {
            f.Unload();
        }
    }
}

}  // namespace
