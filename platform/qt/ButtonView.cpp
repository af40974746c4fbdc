#include "platform/qt/ButtonView.h"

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
    syncColors(*this, QPalette::ButtonText, QPalette::Button);
    syncCommon(*this, PixelRect(button_.Left, button_.Top, button_.Width, button_.Height));
}

}  // namespace plataforma
