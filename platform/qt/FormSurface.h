#pragma once

#include <QPixmap>
#include <QWidget>

#include "platform/model/Form.h"
#include "platform/qt/ClickTracker.h"

namespace plataforma {

class Delivery;

// The client area of a window: the form's background colour and picture (at the top
// left), the parent of the control widgets, and the form's own clicks.
class FormSurface : public QWidget {
  public:
    FormSurface(Form& form, Delivery& delivery, QWidget* parent);

    void sync();
    const QPixmap& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    Form& form_;
    Delivery& delivery_;
    QPixmap picture_;
    ClickTracker clicks_;
    struct Applied {
        bool first = true;
        QString source;
        Color back = 0;
        int width = 0;
        int height = 0;
    } applied_;
};

}  // namespace plataforma
