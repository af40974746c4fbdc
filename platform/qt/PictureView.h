#pragma once

#include <QPixmap>
#include <QWidget>

#include "platform/model/Controls.h"
#include "platform/qt/ClickTracker.h"
#include "platform/qt/ControlView.h"

namespace plataforma {

// A picture box or an image. The picture comes from a file of the game folder or from the
// compiled-in art (":/art/..."), drawn at the top left (an image may stretch it over its
// box); a picture that cannot be read shows nothing. A picture box paints its background
// colour and may have a sunken border; an image is see-through.
class PictureView : public QWidget, public ControlView {
  public:
    PictureView(PictureBox& box, Delivery& delivery, QWidget* parent);
    PictureView(Image& image, Delivery& delivery, QWidget* parent);

    QWidget& widget() override { return *this; }
    void sync() override;

    // The picture on show: null when there is none, it could not be read, or the control
    // has not shown yet.
    const QPixmap& pixmap() const { return pixmap_; }

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    PictureView(Control& control, PictureBox* box, Image* image, Delivery& delivery,
                QWidget* parent);
    const Picture& picture() const;
    int borderWidth() const;

    PictureBox* box_;
    Image* image_;
    QPixmap pixmap_;
    bool loaded_ = false;
    ClickTracker clicks_;
    struct Applied {
        bool first = true;
        QString source;
        Color back = 0;
        bool bordered = false;
        bool stretch = false;
    } applied_;
};

}  // namespace plataforma
