#include "platform/qt/QtDisplay.h"

#include "platform/qt/FormView.h"
#include "platform/qt/OwnerWindow.h"

namespace plataforma {

QtDisplay::~QtDisplay() {
    for (auto& [form, view] : views_) delete view.data();
}

FormView* QtDisplay::view(const Form& form) const {
    auto it = views_.find(&form);
    return it == views_.end() ? nullptr : it->second.data();
}

FormView& QtDisplay::viewFor(Form& form, bool modal) {
    if (FormView* v = view(form)) return *v;
    // A screen run modally belongs to the game window under it, so it stays above it.
    FormView* owner = modal ? OwnerWindow() : nullptr;
    auto* v = new FormView(form, *this, owner, modal);
    views_[&form] = v;
    return *v;
}

void QtDisplay::show(Form& form) {
    FormView& v = viewFor(form, false);
    v.sync();
    v.place();
    v.show();
    v.raise();
    v.activateWindow();
}

void QtDisplay::hide(Form& form) {
    if (FormView* v = view(form)) v->hide();
}

void QtDisplay::unloaded(Form& form) {
    auto it = views_.find(&form);
    if (it == views_.end()) return;
    QPointer<FormView> v = it->second;
    views_.erase(it);
    if (v.isNull()) return;
    // Hiding ends a modal run; the widget goes once the event in hand is over.
    v->hide();
    v->deleteLater();
}

void QtDisplay::syncAll() {
    for (auto& [form, view] : views_) {
        if (!view.isNull() && form->Visible) view->sync();
    }
}

}  // namespace plataforma
