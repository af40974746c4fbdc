/*
 * Keeps one due time per armed timer, keyed by its address, and fires timers only when a test
 * calls avanzar.
 */
#include "tests/harness/RelojManual.h"

#include "platform/model/Timer.h"

namespace prueba {

RelojManual::RelojManual(QDateTime inicio) : inicio_(std::move(inicio)) {}

void RelojManual::arm(plataforma::Timer& timer, int ms) {
    // Re-arming replaces the timer's earlier due time; orden ranks timers due at the same moment
    // by when they were armed.
    citas_[&timer] = {ms_ + ms, ms, siguienteOrden_++};
}

void RelojManual::disarm(plataforma::Timer& timer) {
    citas_.erase(&timer);
}

bool RelojManual::armado(const plataforma::Timer& timer) const {
    return citas_.count(const_cast<plataforma::Timer*>(&timer)) != 0;
}

void RelojManual::avanzar(std::int64_t ms) {
    const std::int64_t fin = ms_ + ms;
    for (;;) {
        plataforma::Timer* próximo = nullptr;
        Cita cita{};
        for (auto& [t, c] : citas_) {
            if (c.vence > fin) continue;
            // Picks the earliest due time; of two timers both due at 100, the one armed first
            // fires first.
            if (próximo == nullptr || c.vence < cita.vence ||
                (c.vence == cita.vence && c.orden < cita.orden)) {
                próximo = t;
                cita = c;
            }
        }
        if (próximo == nullptr) break;
        ms_ = cita.vence;
        // Rescheduled before Fire, so a timer that disarms or re-arms itself inside Fire wins over
        // this.
        citas_[próximo] = {cita.vence + cita.intervalo, cita.intervalo, siguienteOrden_++};
        próximo->Fire();
        if (trasDisparo) trasDisparo();
    }
    // Even if nothing fired, the clock ends exactly at fin.
    ms_ = fin;
}

}  // namespace prueba
