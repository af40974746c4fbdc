#pragma once

#include <QWidget>

#include "platform/model/Controls.h"
#include "platform/qt/ControlView.h"

namespace plataforma {

// A rectangle, rounded rectangle or oval drawn inside the control's box: a border of the
// given colour and width, filled or see-through. Shapes take no clicks.
class ShapeView : public QWidget, public ControlView {
  public:
    ShapeView(Shape& shape, Delivery& delivery, QWidget* parent);

    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    Shape& shape_;
    struct Applied {
        bool first = true;
        Shape::Form outline = Shape::Form::Rectangle;
        Color border = 0;
        int borderWidth = 0;
        bool filled = false;
        Color fill = 0;
    } applied_;
};

}  // namespace plataforma
