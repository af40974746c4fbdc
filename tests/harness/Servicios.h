#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/services/SeededRandom.h"
#include "platform/services/Services.h"
#include "tests/harness/RelojManual.h"

namespace prueba {

// Thrown where the program would end: the test catches it.
struct ProgramaTerminado : std::runtime_error {
    ProgramaTerminado() : std::runtime_error("program ended") {}
};

class FinLanza : public plataforma::ProcessEnd {
  public:
    [[noreturn]] void End() override { throw ProgramaTerminado(); }
};

// Every sound command, as "control command [file]".
class SonidoRegistro : public plataforma::Sound {
  public:
    void command(plataforma::MMControl& control, const QString& command) override;
    QStringList órdenes;
};

class DialogosGuion : public plataforma::Dialogs {
  public:
    int messageBox(const QString& text, Buttons buttons, const QString& title) override;
    void beep() override { ++pitidos; }
    std::deque<int> respuestas;  // next answers; Ok when empty
    QStringList mensajes;
    QStringList títulos;  // the title of each message, beside it
    int pitidos = 0;
};

class ImpresoraFalsa : public plataforma::Printing {
  public:
    bool choosePrinter() override { return aceptar; }
    bool printForm(plataforma::Form& form) override;
    bool aceptar = true;   // the player confirms the printer dialog
    bool imprime = true;   // the printer can be opened
    QStringList impresos;  // the windows printed
};

class WebRegistro : public plataforma::WebLink {
  public:
    void navigate(const QString& url) override { direcciones << url; }
    QStringList direcciones;
};

// Runs the script a test gave for a modal screen; the screen is closed afterwards if the
// script left it open.
class ModalGuion : public plataforma::ModalRunner {
  public:
    void run(plataforma::Form& form) override;
    std::map<QString, std::function<void(plataforma::Form&)>> guiones;
    QStringList abiertos;
};

class PantallaNula : public plataforma::Display {
  public:
    void show(plataforma::Form& form) override;
    void hide(plataforma::Form& form) override;
    void unloaded(plataforma::Form& form) override;
    QStringList sucesos;                               // "show X", "hide X", "unload X"
    std::function<void(plataforma::Form&)> alMostrar;  // runs as a form is shown
};

// The program's generator, counting its use. A test scripts the next draws of each purpose it
// cares about; the draws of other purposes, and of a purpose whose script has run out, come from
// the program's generator, so word, music and comment draws may interleave freely.
class AzarPrueba : public plataforma::Random {
  public:
    void randomize(double seed) override;
    double next(plataforma::DrawPurpose para) override;
    // Scripts the next draws of 1 to n for `para` as the given whole numbers.
    void guiar(plataforma::DrawPurpose para, int n, std::initializer_list<int> valores);
    std::map<plataforma::DrawPurpose, std::deque<double>> guion;  // values in [0, 1)
    int semillas = 0;
    int sorteos = 0;

  private:
    plataforma::SeededRandom base_;
};

// All test services together.
struct ServiciosPrueba {
    RelojManual reloj;
    AzarPrueba azar;
    SonidoRegistro sonido;
    DialogosGuion dialogos;
    ImpresoraFalsa impresora;
    WebRegistro web;
    ModalGuion modal;
    PantallaNula pantalla;
    FinLanza fin;
    plataforma::Services servicios{reloj,     reloj, azar,  sonido,   dialogos,
                                   impresora, web,   modal, pantalla, fin};

    // Every service as it was at the start, in place, so that `servicios` stays valid.
    void reiniciar();
};

}  // namespace prueba
