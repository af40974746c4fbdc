#pragma once

// What the screen pictures share: the program on the test services with the real Qt windows,
// past its splash, and the drawing of a screen as the player sees it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmapCache>

#include "ViewTestSupport.h"
#include "platform/model/Ansi.h"
#include "platform/model/CarpetaPrograma.h"
#include "records/Contadores.h"
#include "results/Programa.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/harness/Servicios.h"

namespace vistatest {

// The test services with the Qt windows: a clock that stands still, scripted modal screens and
// message boxes, no sound.
struct PictureServices {
    PictureServices() {
        vistatest::App();
        QApplication::setCursorFlashTime(0);  // a text cursor that always shows
        QPixmapCache::clear();  // pictures an earlier test laid under the same bare names
    }
    prueba::RelojManual reloj;
    prueba::AzarPrueba azar;
    prueba::SonidoRegistro sonido;
    prueba::DialogosGuion dialogos;
    prueba::ImpresoraFalsa impresora;
    prueba::WebRegistro web;
    prueba::ModalGuion modal;
    plataforma::QtDisplay pantalla;
    prueba::FinLanza fin;
    plataforma::Services servicios{reloj,     reloj, azar,  sonido,   dialogos,
                                   impresora, web,   modal, pantalla, fin};
};

// A program past its splash in a fresh folder with every count file, drawing its screens with
// the game's own art.
class ScreenPictures : public prueba::EnCarpeta {
  protected:
    ScreenPictures() {
        plataforma::FijarCarpetaPrograma(QStringLiteral(TILUK_GAME_DIR));
        for (const char* n : {"Ultimo.dat", "UltCeI.dat", "UltIyC.dat", "UltCas.dat", "UltIng.dat",
                              "UltCoI.dat", "UltPart.dat"}) {
            escribir(QString::fromLatin1(n), registros::FormaContador(0));
        }
        p.Iniciar();
        p.frmPresenta.Form_Click();
    }
    ~ScreenPictures() override { plataforma::FijarCarpetaPrograma(QString()); }

    // The window of a loaded form on show and in front, brought up to date, as drawn.
    QImage picture(plataforma::Form& form) {
        plataforma::FormView& v = s.pantalla.viewFor(form, &form != &p.Tiluk);
        v.sync();
        if (!v.isVisible()) {
            v.place();
            v.show();
        }
        vistatest::ShownView(s.pantalla, form);
        s.pantalla.syncAll();
        QCoreApplication::processEvents();
        return v.grab().toImage();
    }
    // A screen the game runs modally, loaded on its own and drawn.
    QImage modalPicture(plataforma::Form& form) {
        if (!form.IsLoaded()) form.Load();
        return picture(form);
    }

    // Keys typed into a box of a window on show.
    void teclearEn(plataforma::Form& form, plataforma::Control& caja, const QString& texto) {
        QWidget* w = s.pantalla.viewFor(form, true).widgetFor(caja);
        ASSERT_NE(w, nullptr);
        QTest::keyClicks(w, texto);
        s.pantalla.syncAll();
    }

    juego::Tiluk& t() { return p.Tiluk; }
    void teclear(const QString& letras) {
        for (QChar c : letras) t().KeyPress(static_cast<std::int16_t>(plataforma::CodigoAnsi(c)));
    }

    PictureServices s;
    Programa p{s.servicios};
};

}  // namespace vistatest
