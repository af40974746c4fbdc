/*
 * Declares the system-backed Clock, which keeps no state.
 */
#pragma once

#include "platform/services/Services.h"

namespace plataforma {

class SystemClock : public Clock {
  public:
    std::int64_t monotonicMs() override;
    QDateTime now() override;
};

}  // namespace plataforma
