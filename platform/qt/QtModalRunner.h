#pragma once

#include "platform/services/Services.h"

namespace plataforma {

class QtDisplay;

// Runs a form's window as a modal dialog: the windows behind it take no input, their timers
// keep firing, and the call returns once the form is unloaded (or hidden).
class QtModalRunner : public ModalRunner {
  public:
    explicit QtModalRunner(QtDisplay& display) : display_(display) {}
    void run(Form& form) override;

  private:
    QtDisplay& display_;
};

}  // namespace plataforma
