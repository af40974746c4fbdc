#include "platform/qt/OwnerWindow.h"

#include <QApplication>

#include "platform/qt/FormView.h"

namespace plataforma {

namespace {

// The game window on show that holds `w`: a message box in front belongs to one itself.
FormView* GameWindowOf(QWidget* w) {
    for (; w != nullptr; w = w->parentWidget()) {
        w = w->window();
        auto* view = dynamic_cast<FormView*>(w);
        if (view != nullptr && view->isVisible()) return view;
    }
    return nullptr;
}

}  // namespace

FormView* OwnerWindow() {
    for (QWidget* w : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (FormView* view = GameWindowOf(w)) return view;
    }
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* view = dynamic_cast<FormView*>(w);
        if (view != nullptr && view->isVisible() && !view->isModal()) return view;
    }
    return nullptr;
}

void HandBackKeys(QWidget* owner) {
    if (owner != nullptr && owner->isVisible()) owner->window()->activateWindow();
}

QWidget* RootWindow(QWidget* window) {
    if (window == nullptr) return nullptr;
    window = window->window();
    while (window->parentWidget() != nullptr) window = window->parentWidget()->window();
    return window;
}

}  // namespace plataforma
