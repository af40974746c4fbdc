#pragma once

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace plataforma {

class Form;
class MMControl;
class Timer;

// The time of day and the date, and a monotonic clock for measuring spans.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual std::int64_t monotonicMs() = 0;
    virtual QDateTime now() = 0;
};

// Runs timers: arm starts a countdown of `ms` that repeats until disarmed.
class Scheduler {
  public:
    virtual ~Scheduler() = default;
    virtual void arm(Timer& timer, int ms) = 0;
    virtual void disarm(Timer& timer) = 0;
    // The timer is being destroyed: it must never fire again.
    virtual void forget(Timer& timer) { disarm(timer); }
};

// What a draw is for. The generator ignores it; tests script the draws of one purpose without
// counting the draws of the others.
enum class DrawPurpose { WordStore, MusicTrack, Comment, Anguish, Fall };

// The one pseudo-random generator: reseeded from a clock value, uniform in [0, 1).
class Random {
  public:
    virtual ~Random() = default;
    virtual void randomize(double seed) = 0;
    virtual double next(DrawPurpose purpose) = 0;
};

// Plays the sounds and tunes of multimedia controls.
class Sound {
  public:
    virtual ~Sound() = default;
    virtual void command(MMControl& control, const QString& command) = 0;
};

// Message boxes (each preceded by a beep) and the plain beep.
class Dialogs {
  public:
    enum Button { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
    enum Buttons { OkOnly = 0, OkCancel = 1, YesNo = 4 };
    virtual ~Dialogs() = default;
    virtual int messageBox(const QString& text, Buttons buttons, const QString& title) = 0;
    virtual void beep() = 0;
};

// The printer dialog and printing a whole window.
class Printing {
  public:
    virtual ~Printing() = default;
    // False when the player cancels the printer dialog.
    virtual bool choosePrinter() = 0;
    // Prints the window as it shows; false when no print could be made (the printer or
    // the file could not be opened).
    virtual bool printForm(Form& form) = 0;
};

class WebLink {
  public:
    virtual ~WebLink() = default;
    virtual void navigate(const QString& url) = 0;
};

// Runs a form modally: returns once the form has been unloaded.
class ModalRunner {
  public:
    virtual ~ModalRunner() = default;
    virtual void run(Form& form) = 0;
};

// Mirrors the forms on the screen.
class Display {
  public:
    virtual ~Display() = default;
    virtual void show(Form& form) = 0;
    virtual void hide(Form& form) = 0;
    virtual void unloaded(Form& form) = 0;
};

class ProcessEnd {
  public:
    virtual ~ProcessEnd() = default;
    // Ends the program at once, saving nothing.
    [[noreturn]] virtual void End() = 0;
};

struct Services {
    Clock& clock;
    Scheduler& scheduler;
    Random& random;
    Sound& sound;
    Dialogs& dialogs;
    Printing& printing;
    WebLink& web;
    ModalRunner& modal;
    Display& display;
    ProcessEnd& end;
};

}  // namespace plataforma
