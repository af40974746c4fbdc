#pragma once

#include <QWidget>

#include "platform/model/Controls.h"
#include "platform/qt/ControlView.h"

namespace plataforma {

// A straight line from (X1, Y1) to (X2, Y2), in twips of the form. The widget spans the
// line's bounding box; lines take no clicks.
class LineView : public QWidget, public ControlView {
  public:
    LineView(Line& line, Delivery& delivery, QWidget* parent);

    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QRect bounds() const;

    Line& line_;
    struct Applied {
        bool first = true;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Color border = 0;
        int borderWidth = 0;
    } applied_;
};

}  // namespace plataforma
