#pragma once

#include <QPushButton>

#include "platform/model/Controls.h"
#include "platform/qt/ControlView.h"

namespace plataforma {

// A command button. Its Click runs on a mouse click; Enter and Space press it through the
// model while it has the focus, which a dotted frame inside its edge shows.
class ButtonView : public QPushButton, public ControlView {
  public:
    ButtonView(CommandButton& button, Delivery& delivery, QWidget* parent);

    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    CommandButton& button_;
    struct Applied {
        bool first = true;
        QString caption;
        bool isDefault = false;
        bool tabStop = true;
    } applied_;
};

}  // namespace plataforma
