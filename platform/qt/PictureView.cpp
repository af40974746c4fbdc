/*
 * Shows a picture box or an image; the private constructor gets exactly one of box_ and image_
 * set, and picture, borderWidth and painting branch on which. sync follows the model: a new source
 * drops the pixmap, the file is read only while the control is visible and dropped again when it
 * hides, and changes to colour, border or stretch schedule a repaint. Presses and releases go
 * through the ClickTracker, and a release it counts as a click runs the control's Click.
 */
#include "platform/qt/PictureView.h"

#include <qdrawutil.h>
#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/Conversions.h"

namespace plataforma {

PictureView::PictureView(Control& control, PictureBox* box, Image* image, Delivery& delivery,
                         QWidget* parent)
    : QWidget(parent), ControlView(control, delivery), box_(box), image_(image) {
    setObjectName(control.Index > 0 ? QStringLiteral("%1(%2)").arg(control.Name).arg(control.Index)
                                    : control.Name);
}

PictureView::PictureView(PictureBox& box, Delivery& delivery, QWidget* parent)
    : PictureView(box, &box, nullptr, delivery, parent) {}

PictureView::PictureView(Image& image, Delivery& delivery, QWidget* parent)
    : PictureView(image, nullptr, &image, delivery, parent) {}

const Picture& PictureView::picture() const {
    // image_ is set whenever box_ is not, as each public constructor fills one of them.
    return box_ != nullptr ? box_->Picture : image_->Picture;
}

int PictureView::borderWidth() const {
    // Only a bordered picture box has a border; an image never has one.
    return box_ != nullptr && box_->Bordered ? 2 : 0;
}

void PictureView::sync() {
    const bool first = applied_.first;
    applied_.first = false;
    const QString& source = picture().Source;
    const Color back = control_.BackColor;
    const bool bordered = box_ != nullptr && box_->Bordered;
    const bool stretch = image_ != nullptr && image_->Stretch;
    if (first || source != applied_.source) {
        pixmap_ = QPixmap();
        loaded_ = false;
        applied_.source = source;
        update();
    }
    // A picture is read only while its control shows: most scenery waits hidden.
    if (!loaded_ && control_.Visible) {
        // A source that cannot be read leaves a null pixmap, but loaded_ still turns true so it is
        // not tried again on every sync.
        pixmap_ = ToQPixmap(source);
        loaded_ = true;
    } else if (loaded_ && !control_.Visible) {
        // Hiding frees the pixmap; it is read again when the control shows once more.
        pixmap_ = QPixmap();
        loaded_ = false;
    }
    if (first || back != applied_.back || bordered != applied_.bordered ||
        stretch != applied_.stretch) {
        applied_.back = back;
        applied_.bordered = bordered;
        applied_.stretch = stretch;
        update();
    }
    syncCommon(*this, PixelRect(control_.Left, control_.Top, control_.Width, control_.Height));
}

void PictureView::paintEvent(QPaintEvent* /*e*/) {
    QPainter p(this);
    const int border = borderWidth();
    // Only a picture box fills its background; an image leaves what is beneath it visible.
    if (box_ != nullptr) p.fillRect(rect(), ToQColor(box_->BackColor));
    // For a bordered box 100 by 80 the picture gets 2,2 to 97,77, and the clip keeps it off the
    // border.
    const QRect inside = rect().adjusted(border, border, -border, -border);
    if (!pixmap_.isNull()) {
        p.setClipRect(inside);
        if (image_ != nullptr && image_->Stretch) {
            p.drawPixmap(inside, pixmap_);
        } else {
            p.drawPixmap(inside.topLeft(), pixmap_);
        }
        p.setClipping(false);
    }
    if (border > 0) {
        // The sunken frame is drawn last, over the edge the picture was kept from.
        qDrawShadePanel(&p, rect(), palette(), true, border);
    }
}

void PictureView::mousePressEvent(QMouseEvent* e) {
    clicks_.press(*e);
}

void PictureView::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = clicks_.release(*e, *this);
    if (click) deliverClick();
}

// A double click only tells the tracker; nothing is delivered from here.
void PictureView::mouseDoubleClickEvent(QMouseEvent* e) {
    clicks_.doubleClick(*e);
}

}  // namespace plataforma
