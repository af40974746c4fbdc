#pragma once

class QMouseEvent;
class QWidget;

namespace plataforma {

// A click as every control counts it: the left button pressed over the widget and released
// over it again. The second press of a double click is no new click.
class ClickTracker {
  public:
    void press(QMouseEvent& e);
    // True when this release completes a click on `widget`.
    bool release(QMouseEvent& e, const QWidget& widget);
    void doubleClick(QMouseEvent& e);

  private:
    bool pressed_ = false;
};

}  // namespace plataforma
