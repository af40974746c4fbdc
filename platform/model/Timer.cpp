/*
 * A timer joins its form when made and leaves the form and the scheduler when destroyed. Setting
 * Enabled or Interval to a new value re-arms it; Fire runs OnTimer only while it is enabled.
 */
#include "platform/model/Timer.h"

#include "platform/model/Form.h"
#include "platform/services/Services.h"

namespace plataforma {

Timer::Timer(Form& owner, QString name, int interval)
    : Name(std::move(name)),
      Interval(*this, interval),
      owner_(owner),
      scheduler_(owner.servicios.scheduler) {
    owner.Timers.push_back(this);
}

Timer::~Timer() {
    scheduler_.forget(*this);
    std::erase(owner_.Timers, this);
}

Timer::EnabledProperty& Timer::EnabledProperty::operator=(bool on) {
    // Assigning the same value again does not restart the countdown.
    if (on != on_) {
        on_ = on;
        t_.Rearm();
    }
    return *this;
}

Timer::IntervalProperty& Timer::IntervalProperty::operator=(int ms) {
    if (ms != ms_) {
        ms_ = ms;
        t_.Rearm();
    }
    return *this;
}

void Timer::Rearm() {
    scheduler_.disarm(*this);
    // The old countdown is always dropped first; an interval of 0 or less leaves an enabled timer
    // unarmed.
    if (Enabled && Interval > 0) scheduler_.arm(*this, Interval);
}

void Timer::Fire() {
    if (Enabled && OnTimer) OnTimer();
}

}  // namespace plataforma
