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
        Entry* entry = &e;  // map nodes stay where they are
        QObject::connect(e.qtimer.get(), &QTimer::timeout,
                         [this, &timer, entry] { fire(timer, *entry); });
    }
    e.qtimer->start(std::max(1, ms));
}

void QtScheduler::disarm(Timer& timer) {
    auto it = timers_.find(&timer);
    if (it != timers_.end() && it->second.qtimer) it->second.qtimer->stop();
}

bool QtScheduler::armed(const Timer& timer) const {
    auto it = timers_.find(&timer);
    return it != timers_.end() && it->second.qtimer && it->second.qtimer->isActive();
}

void QtScheduler::fire(Timer& timer, Entry& entry) {
    // A handler that opens a modal window keeps its own timer from firing again inside it.
    if (entry.firing) return;
    entry.firing = true;
    timer.Fire();
    entry.firing = false;
    if (afterFire_) afterFire_();
}

}  // namespace plataforma
