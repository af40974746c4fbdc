#pragma once

#include <functional>

#include "platform/services/Services.h"

namespace plataforma {

// Ends the program at once, saving nothing: output is flushed and the sound stopped first.
class QtProcessEnd : public ProcessEnd {
  public:
    explicit QtProcessEnd(std::function<void()> stopSound = {})
        : stopSound_(std::move(stopSound)) {}
    [[noreturn]] void End() override;

  private:
    std::function<void()> stopSound_;
};

}  // namespace plataforma
