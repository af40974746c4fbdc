#pragma once

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

#include "platform/model/Control.h"

class QWidget;

namespace plataforma {

class Delivery;

// The widget of one control. `sync` copies the control's properties onto the widget,
// touching only what changed since the last copy.
class ControlView {
  public:
    ControlView(Control& control, Delivery& delivery) : control_(control), delivery_(delivery) {}
    ControlView(const ControlView&) = delete;
    ControlView& operator=(const ControlView&) = delete;
    virtual ~ControlView() = default;

    virtual QWidget& widget() = 0;
    virtual void sync() = 0;
    // True while the control stays hidden as its widget already is: nothing of it needs
    // copying until it shows again, when `sync` copies all that changed meanwhile.
    bool stillHidden() const { return !applied_.first && !applied_.visible && !control_.Visible; }
    Control& control() const { return control_; }

  protected:
    // Geometry (in pixels), visibility, enabling, tooltip, mouse pointer and font. A disabled
    // control lets clicks through to whatever lies below it.
    void syncCommon(QWidget& w, const QRect& geometry);
    // The control's ForeColor and BackColor as the widget's text and background roles.
    void syncColors(QWidget& w, QPalette::ColorRole text, QPalette::ColorRole background);
    // A click released over the control: runs its Click.
    void deliverClick();

    Control& control_;
    Delivery& delivery_;

  private:
    // The steps of syncCommon that take more than one call.
    void applyEnabled(QWidget& w) const;
    void applyPointer(QWidget& w) const;

    struct Applied {
        bool first = true;
        QRect geometry;
        bool visible = false;
        bool enabled = false;
        QString toolTip;
        Control::Pointer pointer = Control::Pointer::Default;
        Font font;
        bool colored = false;
        Color fore = 0;
        Color back = 0;
    } applied_;
};

}  // namespace plataforma
