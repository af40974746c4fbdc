#pragma once

// What the view tests share: one QApplication for the process, the fresh folder of the
// harness (prueba::CarpetaNueva), and the real Qt services around the forms under test (the process
// end and the web link are stand-ins: a test never ends the process or opens a browser).

#include <QApplication>
#include <QTest>
#include <stdexcept>

#include "platform/model/Form.h"
#include "platform/qt/FormView.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtDisplay.h"
#include "platform/qt/QtModalRunner.h"
#include "platform/qt/QtPrinting.h"
#include "platform/qt/QtScheduler.h"
#include "platform/services/SeededRandom.h"
#include "platform/services/Services.h"
#include "platform/services/SystemClock.h"
#include "tests/harness/EnCarpeta.h"

namespace vistatest {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "view_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* a = new QApplication(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        return a;
    }();
    return *app;
}

struct EndCalled : std::runtime_error {
    EndCalled() : std::runtime_error("the program asked to end") {}
};

class NoEnd : public plataforma::ProcessEnd {
  public:
    [[noreturn]] void End() override { throw EndCalled(); }
};

class SilentSound : public plataforma::Sound {
  public:
    void command(plataforma::MMControl&, const QString&) override {}
};

class RecordedWeb : public plataforma::WebLink {
  public:
    void navigate(const QString& url) override { opened.append(url); }
    QStringList opened;
};

// The real message boxes; the beeps are counted.
class CountedDialogs : public plataforma::QtDialogs {
  public:
    void beep() override {
        ++beeps;
        QtDialogs::beep();
    }
    int beeps = 0;
};

// The services of the program, with the Qt display, modal runner and scheduler.
struct QtServices {
    QtServices() { App(); }

    plataforma::SystemClock clock;
    plataforma::QtDisplay display;
    plataforma::QtModalRunner modal{display};
    plataforma::QtScheduler scheduler{[this] { display.syncAll(); }};
    plataforma::SeededRandom random;
    SilentSound sound;
    CountedDialogs dialogs;
    plataforma::QtPrinting printing{display};
    RecordedWeb web;
    NoEnd end;
    plataforma::Services services{clock,    scheduler, random, sound,   dialogs,
                                  printing, web,       modal,  display, end};
};

// The window of a form on show, waiting until the window system has it active.
inline plataforma::FormView& ShownView(plataforma::QtDisplay& display, plataforma::Form& form) {
    plataforma::FormView* v = display.view(form);
    if (v == nullptr) throw std::logic_error("the form has no window");
    if (!QTest::qWaitForWindowExposed(v)) throw std::runtime_error("the window never showed");
    v->activateWindow();
    if (!QTest::qWaitForWindowActive(v)) throw std::runtime_error("the window never came in front");
    return *v;
}

}  // namespace vistatest
