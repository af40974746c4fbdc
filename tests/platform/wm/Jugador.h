#pragma once

// A player at the keyboard of an X server with a window manager: keys typed through the X server
// to whichever window the window manager gave the keyboard.

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

#include <QtGui/qguiapplication_platform.h>

namespace prueba {

// Keys typed through the X server, as a keyboard types them.
inline void Teclas(const QStringList& argumentos) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), QStringList{QStringLiteral("key")} + argumentos);
    xdotool.waitForFinished(10000);
}

// The window that has the X server's keyboard focus.
inline xcb_window_t TecladoEn() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return 0;
    xcb_connection_t* c = x11->connection();
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t w = r != nullptr ? r->focus : 0;
    free(r);
    return w;
}

// A player at the keyboard: waits until the window that should have the keys has them (the X
// server sends it the keys, and has done so for longer than a player takes to react), then
// types. A window that does not get the keys in time is a dead keyboard: it is
// counted, and activated as a click on it would, so that the round goes on.
class Jugador : public QObject {
  public:
    struct Paso {
        QString nombre;
        std::function<QWidget*()> ventana;
        QStringList teclas;
    };

    explicit Jugador(std::function<void()> rescate) : rescate_(std::move(rescate)) {
        connect(&reloj_, &QTimer::timeout, this, [this] { mirar(); });
        firme_.start();
        reloj_.start(20);
    }

    void luego(QString nombre, std::function<QWidget*()> ventana, QStringList teclas) {
        pasos_.push_back({std::move(nombre), std::move(ventana), std::move(teclas)});
        espera_.start();
    }
    bool terminado() const { return pasos_.empty(); }

    QStringList muertas;  // the windows that did not get the keys, one entry a time

  private:
    void mirar() {
        if (pasos_.empty()) return;
        const Paso& paso = pasos_.front();
        QWidget* w = paso.ventana();
        const bool visible = w != nullptr && w->isVisible();
        const bool tieneTeclado = visible && QApplication::activeWindow() == w &&
                                  TecladoEn() == static_cast<xcb_window_t>(w->winId());
        if (!tieneTeclado) firme_.start();
        if (tieneTeclado && firme_.hasExpired(kReacción)) {
            const QStringList teclas = paso.teclas;
            pasos_.pop_front();
            espera_.start();
            activada_ = false;
            Teclas(teclas);  // may open a modal window: nothing of this step is used after
            return;
        }
        if (espera_.elapsed() < kPaciencia) return;
        if (visible && !activada_) {
            muertas << paso.nombre;
            w->activateWindow();
            activada_ = true;
            espera_.start();
            return;
        }
        // The window never showed, or never took the keys: this round cannot go on.
        ADD_FAILURE() << paso.nombre.toStdString() << " never showed or never took the keys";
        pasos_.clear();
        activada_ = false;
        rescate_();
    }

    static constexpr int kPaciencia = 10000;  // ms; a window normally takes the keys at once
    static constexpr int kReacción = 300;     // ms
    std::deque<Paso> pasos_;
    QTimer reloj_;
    QElapsedTimer espera_;
    QElapsedTimer firme_;    // since when the window has had the keys
    bool activada_ = false;  // the window of this step was activated as by a click
    std::function<void()> rescate_;
};

}  // namespace prueba
