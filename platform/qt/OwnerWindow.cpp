#include "platform/qt/OwnerWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWindow>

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

namespace {

void Ask(QWidget& window) {
    // Asked of the window manager even when the toolkit counts the window as active: until the
    // window system reports the move, the toolkit still has the keys on the dialog just closed,
    // which belongs to this window.
    if (QWindow* handle = window.window()->windowHandle()) handle->requestActivate();
}

// The window manager, busy closing a chain of dialogs, may drop the keys on none of the game's
// windows after they were handed back (openbox does, once in a few wins), and the toolkit
// learns of it only later. Until the chain has settled, a window that should have the keys and
// is not active is asked for again.
class KeyKeeper : public QObject {
  public:
    static KeyKeeper& instance() {
        static auto* keeper = new KeyKeeper(qApp);
        return *keeper;
    }
    void watch(QWidget* window) {
        window_ = window;
        since_.start();
        timer_.start();
    }

  private:
    explicit KeyKeeper(QObject* parent) : QObject(parent) {
        timer_.setInterval(kLook);
        connect(&timer_, &QTimer::timeout, this, [this] { look(); });
    }
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool settled = since_.hasExpired(kSettling) || window_.isNull() ||
                             !window_->isVisible() || (modal != nullptr && modal != window_);
        if (settled) {
            timer_.stop();
            return;
        }
        if (!window_->isActiveWindow()) Ask(*window_);
    }

    static constexpr int kLook = 250;       // ms
    static constexpr int kSettling = 3000;  // ms
    QPointer<QWidget> window_;
    QElapsedTimer since_;
    QTimer timer_;
};

}  // namespace

void HandBackKeys(QWidget* owner) {
    if (owner == nullptr || !owner->isVisible()) return;
    Ask(*owner);
    KeyKeeper::instance().watch(owner->window());
}

QWidget* RootWindow(QWidget* window) {
    if (window == nullptr) return nullptr;
    window = window->window();
    while (window->parentWidget() != nullptr) window = window->parentWidget()->window();
    return window;
}

}  // namespace plataforma
