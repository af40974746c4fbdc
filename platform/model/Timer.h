#pragma once

#include <QString>
#include <functional>

namespace plataforma {

class Form;
class Scheduler;

// A timer of a form. Switching it on (or changing its interval while on) starts a fresh
// countdown through the scheduler service; each time the interval passes, OnTimer runs.
class Timer {
  public:
    Timer(Form& owner, QString name, int interval);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer();

    class EnabledProperty {
      public:
        explicit EnabledProperty(Timer& t) : t_(t) {}
        EnabledProperty& operator=(bool on);
        operator bool() const { return on_; }

      private:
        Timer& t_;
        bool on_ = false;
    };

    class IntervalProperty {
      public:
        IntervalProperty(Timer& t, int ms) : t_(t), ms_(ms) {}
        IntervalProperty& operator=(int ms);
        operator int() const { return ms_; }

      private:
        Timer& t_;
        int ms_;
    };

    // Called by the scheduler when the interval has passed.
    void Fire();

    const QString Name;
    EnabledProperty Enabled{*this};
    IntervalProperty Interval;
    std::function<void()> OnTimer;

  private:
    void Rearm();
    Form& owner_;
    Scheduler& scheduler_;
};

}  // namespace plataforma
