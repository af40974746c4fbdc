#pragma once

#include <QPointer>
#include <map>

#include "platform/qt/Delivery.h"
#include "platform/services/Services.h"

namespace plataforma {

class FormView;

// The forms on the screen: a window is made when its form is first shown, hidden with it and
// destroyed when it is unloaded. After every event a window hands to the model, every
// window on show is brought up to date from the model; nothing runs while nothing happens.
class QtDisplay : public Display, public Delivery {
  public:
    QtDisplay() = default;
    QtDisplay(const QtDisplay&) = delete;
    QtDisplay& operator=(const QtDisplay&) = delete;
    ~QtDisplay() override;

    void show(Form& form) override;
    void hide(Form& form) override;
    void unloaded(Form& form) override;

    void delivered() override { syncAll(); }
    // Brings every window on show up to date.
    void syncAll();

    // The window of a form, or null when it has none.
    FormView* view(const Form& form) const;
    // The window of a form, made when it has none; a modal one belongs to
    // the game window under it (see OwnerWindow).
    FormView& viewFor(Form& form, bool modal);

  private:
    std::map<const Form*, QPointer<FormView>> views_;
};

}  // namespace plataforma
