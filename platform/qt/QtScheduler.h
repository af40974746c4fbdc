#pragma once

#include <QTimer>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/services/Services.h"

namespace plataforma {

// The model's timers on Qt's event loop: one QTimer for each, started by arm and stopped by
// disarm. After each firing the windows are brought up to date.
class QtScheduler : public Scheduler {
  public:
    explicit QtScheduler(std::function<void()> afterFire = {});
    QtScheduler(const QtScheduler&) = delete;
    QtScheduler& operator=(const QtScheduler&) = delete;
    ~QtScheduler() override;

    void arm(Timer& timer, int ms) override;
    void disarm(Timer& timer) override;
    void forget(Timer& timer) override;

    // Whether a timer is counting down, and how many timers it keeps (for tests).
    bool armed(const Timer& timer) const;
    std::size_t kept() const { return timers_.size(); }

  private:
    struct Entry {
        std::unique_ptr<QTimer> qtimer;
        bool firing = false;
    };
    void fire(Timer* timer);

    std::function<void()> afterFire_;
    std::unordered_map<const Timer*, Entry> timers_;
};

}  // namespace plataforma
