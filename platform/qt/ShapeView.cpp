/*
 * Draws a model Shape as a see-through widget. sync compares the outline, colours, border width
 * and fill with the values last applied, and repaints only when one changed; paintEvent draws from
 * the model's current values.
 */
#include "platform/qt/ShapeView.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/Conversions.h"

namespace plataforma {

ShapeView::ShapeView(Shape& shape, Delivery& delivery, QWidget* parent)
    : QWidget(parent), ControlView(shape, delivery), shape_(shape) {
    setObjectName(shape.Index > 0 ? QStringLiteral("%1(%2)").arg(shape.Name).arg(shape.Index)
                                  : shape.Name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeView::sync() {
    // The first sync always repaints, whatever the defaults in applied_ hold.
    const bool first = applied_.first;
    applied_.first = false;
    if (first || shape_.Outline != applied_.outline || shape_.BorderColor != applied_.border ||
        shape_.BorderWidth != applied_.borderWidth || shape_.Filled != applied_.filled ||
        shape_.FillColor != applied_.fill) {
        applied_ = {false,         shape_.Outline,  shape_.BorderColor, shape_.BorderWidth,
                    shape_.Filled, shape_.FillColor};
        update();
    }
    syncCommon(*this, PixelRect(shape_.Left, shape_.Top, shape_.Width, shape_.Height));
}

void ShapeView::paintEvent(QPaintEvent* /*e*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, shape_.Outline != Shape::Form::Rectangle);
    const int pen = std::max(0, shape_.BorderWidth());
    // The border lies wholly inside the box.
    const QRectF box = QRectF(rect()).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
    // Square caps and mitre joins keep the corners sharp; a width of zero takes no pen, since Qt
    // draws a zero-width pen as a one-pixel line.
    p.setPen(pen > 0 ? QPen(ToQColor(shape_.BorderColor), pen, Qt::SolidLine, Qt::SquareCap,
                            Qt::MiterJoin)
                     : QPen(Qt::NoPen));
    p.setBrush(shape_.Filled ? QBrush(ToQColor(shape_.FillColor)) : QBrush(Qt::NoBrush));
    switch (shape_.Outline) {
        case Shape::Form::Rectangle:
            p.drawRect(box);
            break;
        case Shape::Form::RoundedRectangle: {
            // The corner radius is a sixth of the shorter side: a 60 by 30 box with a border of 2
            // gives 58 by 28, so r is about 4.67.
            const qreal r = std::min(box.width(), box.height()) / 6.0;
            p.drawRoundedRect(box, r, r);
            break;
        }
        case Shape::Form::Oval:
            p.drawEllipse(box);
            break;
    }
}

}  // namespace plataforma
