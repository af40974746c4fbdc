#include "platform/qt/QtScheduler.h"

#include <algorithm>

#include "platform/model/Timer.h"

namespace plataforma {

QtScheduler::QtScheduler(std::function<void()> afterFire) : afterFire_(std::move(afterFire)) {}

QtScheduler::~QtScheduler() = default;

void QtScheduler::arm(Timer& timer, int ms) {
    Entry& e = timers_[&timer];
    if (!e.qtimer) {
        e.qtimer = std::make_unique<QTimer>();
        e.qtimer->setTimerType(Qt::PreciseTimer);
        QObject::connect(e.qtimer.get(), &QTimer::timeout, [this, t = &timer] { fire(t); });
    }
    e.qtimer->start(std::max(1, ms));
}

void QtScheduler::disarm(Timer& timer) {
    auto it = timers_.find(&timer);
    if (it != timers_.end() && it->second.qtimer) it->second.qtimer->stop();
}

void QtScheduler::forget(Timer& timer) {
    auto it = timers_.find(&timer);
    if (it == timers_.end()) return;
    if (it->second.qtimer) {
        it->second.qtimer->stop();
        // A timer destroyed by its own handler: its QTimer is still sending the signal.
        if (it->second.firing) it->second.qtimer.release()->deleteLater();
    }
    timers_.erase(it);
}

bool QtScheduler::armed(const Timer& timer) const {
    auto it = timers_.find(&timer);
    return it != timers_.end() && it->second.qtimer && it->second.qtimer->isActive();
}

void QtScheduler::fire(Timer* timer) {
    // A handler that opens a modal window keeps its own timer from firing again inside it.
    auto it = timers_.find(timer);
    if (it == timers_.end() || it->second.firing) return;
    it->second.firing = true;
    timer->Fire();
    // The handler may have destroyed its own timer.
    it = timers_.find(timer);
    if (it != timers_.end()) it->second.firing = false;
    if (afterFire_) afterFire_();
}

}  // namespace plataforma
