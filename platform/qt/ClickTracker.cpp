/*
 * Remembers whether the last press was the left button and reports a click only when a later left
 * release lands inside the widget; a double click clears the press.
 */
#include "platform/qt/ClickTracker.h"

#include <QMouseEvent>
#include <QWidget>

namespace plataforma {

void ClickTracker::press(QMouseEvent& e) {
    pressed_ = e.button() == Qt::LeftButton;
    e.accept();
}

bool ClickTracker::release(QMouseEvent& e, const QWidget& widget) {
    e.accept();
    const bool click =
        pressed_ && e.button() == Qt::LeftButton && widget.rect().contains(e.position().toPoint());
    pressed_ = false;
    return click;
}

void ClickTracker::doubleClick(QMouseEvent& e) {
    pressed_ = false;
    e.accept();
}

}  // namespace plataforma
