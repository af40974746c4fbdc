#include "platform/qt/ButtonView.h"

#include <QPainter>

#include "platform/qt/Conversions.h"

namespace plataforma {

ButtonView::ButtonView(CommandButton& button, Delivery& delivery, QWidget* parent)
    : QPushButton(parent), ControlView(button, delivery), button_(button) {
    setObjectName(button.Index > 0 ? QStringLiteral("%1(%2)").arg(button.Name).arg(button.Index)
                                   : button.Name);
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { deliverClick(); });
}

void ButtonView::sync() {
    const bool first = applied_.first;
    applied_.first = false;
    if (first || button_.Caption != applied_.caption) {
        setText(button_.Caption);
        applied_.caption = button_.Caption;
    }
    if (first || button_.Default != applied_.isDefault) {
        // Only the looks: the window itself sends Enter to the model.
        setDefault(button_.Default);
        applied_.isDefault = button_.Default;
    }
    if (first || button_.TabStop != applied_.tabStop) {
        setFocusPolicy(button_.TabStop ? Qt::StrongFocus : Qt::NoFocus);
        applied_.tabStop = button_.TabStop;
    }
    syncColors(*this, QPalette::ButtonText, QPalette::Button);
    syncCommon(*this, PixelRect(button_.Left, button_.Top, button_.Width, button_.Height));
}

void ButtonView::paintEvent(QPaintEvent* e) {
    QPushButton::paintEvent(e);
    if (!hasFocus()) return;
    // The focus mark: a dotted frame in the caption's colour, two pixels thick, clear on the
    // green buttons.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 2, Qt::DotLine));
    painter.drawRect(rect().adjusted(4, 4, -4, -4));
}

}  // namespace plataforma
