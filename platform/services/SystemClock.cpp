/*
 * Backs Clock with the steady clock for spans and Qt's local date and time.
 */
#include "platform/services/SystemClock.h"

#include <chrono>

namespace plataforma {

std::int64_t SystemClock::monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QDateTime SystemClock::now() {
    return QDateTime::currentDateTime();
}

}  // namespace plataforma
