/*
 * Paints a form's client area and turns finished clicks on it into the form's Click. sync compares
 * the form with the applied_ snapshot and repaints or resizes only on a change. paintEvent reads
 * the form's colour and the picture kept by sync. The three mouse handlers feed ClickTracker, and
 * its answer on release decides whether the click reaches the model.
 */
#include "platform/qt/FormSurface.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/qt/Conversions.h"
#include "platform/qt/Delivery.h"

namespace plataforma {

FormSurface::FormSurface(Form& form, Delivery& delivery, QWidget* parent)
    : QWidget(parent), form_(form), delivery_(delivery) {
    setObjectName(form.Name + QStringLiteral("_client"));
    // Painted whole by paintEvent: nothing of the window shows through.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormSurface::sync() {
    const bool first = applied_.first;
    applied_.first = false;
    // The picture is reloaded only when its source string changes, so the same name keeps the
    // pixmap already loaded.
    if (first || form_.Picture->Source != applied_.source) {
        picture_ = ToQPixmap(form_.Picture->Source);
        applied_.source = form_.Picture->Source;
        update();
    }
    if (first || form_.BackColor != applied_.back) {
        applied_.back = form_.BackColor;
        update();
    }
    if (first || form_.ClientWidth != applied_.width || form_.ClientHeight != applied_.height) {
        // The fixed size is what the window's fixed-size layout reads to size the window.
        setFixedSize(Pixels(form_.ClientWidth), Pixels(form_.ClientHeight));
        applied_.width = form_.ClientWidth;
        applied_.height = form_.ClientHeight;
    }
}

void FormSurface::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    // Only the damaged rectangle is filled. The picture is drawn at its own size and clipped to
    // the surface.
    p.fillRect(e->rect(), ToQColor(form_.BackColor));
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
}

void FormSurface::mousePressEvent(QMouseEvent* e) {
    clicks_.press(*e);
}

void FormSurface::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = clicks_.release(*e, *this);
    // A release that ClickTracker does not count as a click, or any release on an unloaded form,
    // runs no model code.
    if (!click || !form_.IsLoaded()) return;
    // References are copied into locals, so that delivered is reached after Click without reading
    // this object's members again.
    Form& form = form_;
    Delivery& d = delivery_;
    form.Click();
    d.delivered();
}

void FormSurface::mouseDoubleClickEvent(QMouseEvent* e) {
    clicks_.doubleClick(*e);
}

}  // namespace plataforma
