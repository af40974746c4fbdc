#pragma once

// Whether a control shows that it has the focus, as a player would see it.

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace vistatest {

// The part of the window's picture inside the widget's edge: the style's own faint focus ring,
// which recolours a box's one-pixel border and which no player notices, lies outside it.
inline QImage InsideTheEdge(QWidget& window, QWidget& w) {
    const QRect r(w.mapTo(&window, QPoint(0, 0)), w.size());
    return window.grab().toImage().copy(r.adjusted(2, 2, -2, -2));
}

// Whether the widget with the focus looks clearly different once the focus has left it: a
// few pixels at least change by a quarter of the colour range. The focus is given back. A
// text box's caret counts where it never blinks (a cursor flash time of 0).
inline bool ShowsTheFocus(QWidget& window, QWidget& w) {
    const QImage with = InsideTheEdge(window, w);
    w.clearFocus();
    const QImage without = InsideTheEdge(window, w);
    w.setFocus(Qt::TabFocusReason);
    int changed = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            const QColor a = with.pixelColor(x, y);
            const QColor b = without.pixelColor(x, y);
            const int d = std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                    std::abs(a.blue() - b.blue())});
            changed += d > 64 ? 1 : 0;
        }
    }
    return changed >= 10;
}

}  // namespace vistatest
