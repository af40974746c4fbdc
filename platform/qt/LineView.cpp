/*
 * Draws a Line model on a widget that covers just the line's bounding box. bounds turns the two
 * end points into that box, widened by the pen. sync repaints when the ends, colour or width
 * change, and places the widget through syncCommon. paintEvent draws in the widget's own
 * coordinates, and mouse events pass through to whatever lies below.
 */
#include "platform/qt/LineView.h"

#include <QPainter>
#include <algorithm>

#include "platform/qt/Conversions.h"

namespace plataforma {

LineView::LineView(Line& line, Delivery& delivery, QWidget* parent)
    : QWidget(parent), ControlView(line, delivery), line_(line) {
    setObjectName(line.Index > 0 ? QStringLiteral("%1(%2)").arg(line.Name).arg(line.Index)
                                 : line.Name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QRect LineView::bounds() const {
    // The pen is at least 1 pixel, and the box reaches pen - 1 pixels past the far ends. A 3-pixel
    // pen from (0,0) to (10,0) spans x 0 to 12 and y 0 to 2.
    const int pen = std::max(1, line_.BorderWidth());
    const int x1 = Pixels(std::min(line_.X1, line_.X2));
    const int y1 = Pixels(std::min(line_.Y1, line_.Y2));
    const int x2 = Pixels(std::max(line_.X1, line_.X2));
    const int y2 = Pixels(std::max(line_.Y1, line_.Y2));
    return QRect(QPoint(x1, y1), QPoint(x2 + pen - 1, y2 + pen - 1));
}

void LineView::sync() {
    const bool first = applied_.first;
    applied_.first = false;
    if (first || line_.X1 != applied_.x1 || line_.Y1 != applied_.y1 || line_.X2 != applied_.x2 ||
        line_.Y2 != applied_.y2 || line_.BorderColor != applied_.border ||
        line_.BorderWidth != applied_.borderWidth) {
        applied_ = {false,    line_.X1,          line_.Y1,         line_.X2,
                    line_.Y2, line_.BorderColor, line_.BorderWidth};
        update();
    }
    syncCommon(*this, bounds());
}

void LineView::paintEvent(QPaintEvent* /*e*/) {
    const int pen = std::max(1, line_.BorderWidth());
    const QPoint origin = bounds().topLeft();
    // The pen's square runs right and down from each end point, as one-pixel lines do.
    const QPointF shift(pen / 2.0, pen / 2.0);
    const QPointF a = QPointF(Pixels(line_.X1) - origin.x(), Pixels(line_.Y1) - origin.y()) + shift;
    const QPointF b = QPointF(Pixels(line_.X2) - origin.x(), Pixels(line_.Y2) - origin.y()) + shift;
    QPainter p(this);
    // Flat caps end the stroke at the end points, without adding half a pen beyond them.
    p.setPen(QPen(ToQColor(line_.BorderColor), pen, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
}

}  // namespace plataforma
