#pragma once

#include "platform/services/Services.h"

namespace plataforma {

// Message boxes with the exclamation icon, each after a beep, and the plain beep.
class QtDialogs : public Dialogs {
  public:
    int messageBox(const QString& text, Buttons buttons, const QString& title) override;
    void beep() override;
};

}  // namespace plataforma
