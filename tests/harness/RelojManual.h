#pragma once

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/services/Services.h"

namespace prueba {

// A clock that stands still until the test moves it, and runs the timers that fall due.
class RelojManual : public plataforma::Clock, public plataforma::Scheduler {
  public:
    explicit RelojManual(QDateTime inicio = QDateTime(QDate(2026, 12, 14), QTime(10, 0, 0)));

    std::int64_t monotonicMs() override { return ms_; }
    QDateTime now() override { return inicio_.addMSecs(ms_ + saltoHora_); }
    void arm(plataforma::Timer& timer, int ms) override;
    void disarm(plataforma::Timer& timer) override;

    // Moves time on by `ms`, firing every timer that falls due, in order of time.
    void avanzar(std::int64_t ms);
    // Sets the time of day back or forth without moving the monotonic clock.
    void cambiarHora(std::int64_t ms) { saltoHora_ += ms; }
    bool armado(const plataforma::Timer& timer) const;
    // Runs after every timer that fires, with the clock standing at its time.
    std::function<void()> trasDisparo;

  private:
    struct Cita {
        std::int64_t vence;
        int intervalo;
        std::uint64_t orden;
    };
    QDateTime inicio_;
    std::int64_t ms_ = 0;
    std::int64_t saltoHora_ = 0;
    std::uint64_t siguienteOrden_ = 0;
    std::map<plataforma::Timer*, Cita> citas_;
};

}  // namespace prueba
