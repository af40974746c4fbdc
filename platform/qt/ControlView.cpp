#include "platform/qt/ControlView.h"

#include <QWidget>

#include "platform/model/Form.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/Delivery.h"
#include "platform/qt/DisabledText.h"

namespace plataforma {

void ControlView::syncColors(QWidget& w, QPalette::ColorRole text, QPalette::ColorRole background) {
    const Control& c = control_;
    if (applied_.colored && c.ForeColor == applied_.fore && c.BackColor == applied_.back) return;
    QPalette p = w.palette();
    p.setColor(text, ToQColor(c.ForeColor));
    p.setColor(QPalette::Disabled, text, DisabledText(ToQColor(c.BackColor)));
    p.setColor(background, ToQColor(c.BackColor));
    w.setPalette(p);
    applied_.colored = true;
    applied_.fore = c.ForeColor;
    applied_.back = c.BackColor;
}

void ControlView::syncCommon(QWidget& w, const QRect& geometry) {
    const Control& c = control_;
    const bool first = applied_.first;
    applied_.first = false;
    if (first || geometry != applied_.geometry) {
        w.setGeometry(geometry);
        applied_.geometry = geometry;
    }
    if (first || c.Enabled != applied_.enabled) {
        w.setEnabled(c.Enabled);
        if (c.kind() != Control::Kind::Shape && c.kind() != Control::Kind::Line) {
            w.setAttribute(Qt::WA_TransparentForMouseEvents, !c.Enabled);
        }
        applied_.enabled = c.Enabled;
    }
    if (first || c.ToolTipText != applied_.toolTip) {
        w.setToolTip(c.ToolTipText);
        applied_.toolTip = c.ToolTipText;
    }
    if (first || c.MousePointer != applied_.pointer) {
        if (c.MousePointer == Control::Pointer::Hand) {
            w.setCursor(Qt::PointingHandCursor);
        } else {
            w.unsetCursor();
        }
        applied_.pointer = c.MousePointer;
    }
    if (first || c.Font != applied_.font) {
        w.setFont(ToQFont(c.Font));
        applied_.font = c.Font;
    }
    // Last, so that a control never shows for a moment with its old looks.
    if (first || c.Visible != applied_.visible) {
        w.setVisible(c.Visible);
        applied_.visible = c.Visible;
    }
}

void ControlView::deliverClick() {
    Control& c = control_;
    Delivery& d = delivery_;
    if (!c.Parent.IsLoaded() || !c.Enabled) return;
    // The handler may unload the window and so schedule this widget's deletion: nothing
    // of the view is touched after it.
    if (c.Click) c.Click();
    d.delivered();
}

}  // namespace plataforma
