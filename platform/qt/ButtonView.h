#pragma once

#include <QPushButton>

#include "platform/model/Controls.h"
#include "platform/qt/ControlView.h"

namespace plataforma {

// A command button. Its Click runs on a mouse click; Enter and Esc reach the default and
// cancel buttons through the model, whatever has the focus.
class ButtonView : public QPushButton, public ControlView {
  public:
    ButtonView(CommandButton& button, Delivery& delivery, QWidget* parent);

    QWidget& widget() override { return *this; }
    void sync() override;

  private:
    CommandButton& button_;
    struct Applied {
        bool first = true;
        QString caption;
        bool isDefault = false;
    } applied_;
};

}  // namespace plataforma
