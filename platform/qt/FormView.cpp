#include "platform/qt/FormView.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/model/Ansi.h"
#include "platform/model/Controls.h"
#include "platform/qt/ButtonView.h"
#include "platform/qt/ControlView.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/Delivery.h"
#include "platform/qt/FormSurface.h"
#include "platform/qt/KeyCodes.h"
#include "platform/qt/LabelView.h"
#include "platform/qt/LineView.h"
#include "platform/qt/ListBoxView.h"
#include "platform/qt/MenuBarView.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/PictureView.h"
#include "platform/qt/ShapeView.h"
#include "platform/qt/TextBoxView.h"
#include "platform/services/Services.h"

namespace plataforma {

namespace {

ControlView* MakeView(Control& c, Delivery& d, QWidget* parent) {
    switch (c.kind()) {
        case Control::Kind::Label:
            return new LabelView(static_cast<Label&>(c), d, parent);
        case Control::Kind::Shape:
            return new ShapeView(static_cast<Shape&>(c), d, parent);
        case Control::Kind::Line:
            return new LineView(static_cast<Line&>(c), d, parent);
        case Control::Kind::PictureBox:
            return new PictureView(static_cast<PictureBox&>(c), d, parent);
        case Control::Kind::Image:
            return new PictureView(static_cast<Image&>(c), d, parent);
        case Control::Kind::TextBox:
            return new TextBoxView(static_cast<TextBox&>(c), d, parent);
        case Control::Kind::ListBox:
            return new ListBoxView(static_cast<ListBox&>(c), d, parent);
        case Control::Kind::CommandButton:
            return new ButtonView(static_cast<CommandButton&>(c), d, parent);
    }
    return nullptr;
}

bool MovesThroughList(int key) {
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return true;
        default:
            return false;
    }
}

// A character typed into a box that no data file could hold.
bool RefusedInBox(const QString& text, const TextBoxView* box) {
    return box != nullptr && !text.isEmpty() && text.at(0).unicode() >= 0x20 &&
           text.at(0).unicode() != 0x7F;
}

}  // namespace

FormView::FormView(Form& form, Delivery& delivery, QWidget* parent, bool dialog)
    : QDialog(parent, (dialog ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint |
                          (form.MinButton ? Qt::WindowMinimizeButtonHint : Qt::WindowFlags())),
      form_(form),
      delivery_(delivery) {
    setObjectName(form.Name);
    setSizeGripEnabled(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes the size of its client area plus the menu bar, and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (!form.Menus.empty()) {
        menus_ = new MenuBarView(form.Menus, delivery, this);
        layout->setMenuBar(menus_);
        menus_->installEventFilter(this);
    }
    surface_ = new FormSurface(form, delivery, this);
    layout->addWidget(surface_);
    surface_->installEventFilter(this);
    for (Control* c : form.Controls) {
        ControlView* v = MakeView(*c, delivery, surface_);
        if (v == nullptr) continue;
        views_.push_back(v);
        byControl_[c] = v;
        v->widget().installEventFilter(this);
    }
    order_ = form.Controls;
}

FormView::~FormView() = default;

QWidget* FormView::widgetFor(const Control& control) const {
    auto it = byControl_.find(&control);
    return it == byControl_.end() ? nullptr : &it->second->widget();
}

void FormView::sync() {
    // Nothing that the window shows has changed since its last look.
    if (!first_ && ModelChanges() == seen_) return;
    seen_ = ModelChanges();
    if (first_ || form_.Caption != caption_) {
        setWindowTitle(form_.Caption);
        caption_ = form_.Caption;
    }
    first_ = false;
    surface_->sync();
    for (ControlView* v : views_) {
        if (!v->stillHidden()) v->sync();
    }
    if (form_.Controls != order_) restack();
    if (menus_ != nullptr) menus_->sync();
    if (form_.FocusRequests != focusRequests_) {
        focusRequests_ = form_.FocusRequests;
        QWidget* w = form_.ActiveControl != nullptr ? widgetFor(*form_.ActiveControl) : nullptr;
        if (w != nullptr) w->setFocus(Qt::OtherFocusReason);
    }
    if (placed_ && (form_.Left != left_ || form_.Top != top_)) {
        left_ = form_.Left;
        top_ = form_.Top;
        if (left_ >= 0 && top_ >= 0) move(fixedPlace());
    }
}

void FormView::place() {
    if (placed_) return;
    placed_ = true;
    left_ = form_.Left;
    top_ = form_.Top;
    layout()->activate();
    if (left_ >= 0 && top_ >= 0) {
        move(fixedPlace());
        return;
    }
    QScreen* s =
        parentWidget() != nullptr ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (s == nullptr) return;
    const QRect area = s->availableGeometry();
    move(area.center().x() - width() / 2, area.center().y() - height() / 2);
}

QPoint FormView::fixedPlace() const {
    // A fixed place counts from the top left of the main window this one belongs to: the
    // layouts were drawn over a main window that filled the screen.
    QWidget* main = RootWindow(parentWidget());
    const QPoint origin = main != nullptr ? main->frameGeometry().topLeft() : QPoint();
    return origin + QPoint(Pixels(left_), Pixels(top_));
}

void FormView::restack() {
    for (Control* c : form_.Controls) {
        auto it = byControl_.find(c);
        if (it != byControl_.end()) it->second->widget().raise();
    }
    order_ = form_.Controls;
}

Control* FormView::focusedControl() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !isAncestorOf(focus)) return nullptr;
    auto* view = dynamic_cast<ControlView*>(focus);
    return view != nullptr ? &view->control() : nullptr;
}

TextBoxView* FormView::focusedBox() const {
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr || !isAncestorOf(focus)) return nullptr;
    return dynamic_cast<TextBoxView*>(focus);
}

bool FormView::deliverKey(const QKeyEvent& e) {
    const int key = e.key();
    Form& form = form_;
    Delivery& d = delivery_;
    if (!form.IsLoaded()) return true;
    // Tab moves the focus in the model's order; the window follows it.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) &&
        !(e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        form.Tab(key == Qt::Key_Backtab || (e.modifiers() & Qt::ShiftModifier));
        d.delivered();
        return true;
    }
    if (e.matches(QKeySequence::Paste) && focusedBox() != nullptr) {
        deliverPaste();
        return true;
    }
    const int code = AnsiKeyCode(e);
    const bool typed = !(e.modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    if (code < 0 && typed && RefusedInBox(e.text(), focusedBox())) {
        form.servicios.dialogs.beep();
        return true;
    }
    if (code >= 0) {
        form.KeyPress(static_cast<std::int16_t>(code), focusedControl());
        d.delivered();
        return true;
    }
    const bool inList = dynamic_cast<ListBoxView*>(QApplication::focusWidget()) != nullptr;
    const int vk = VirtualKeyCode(key);
    if (vk >= 0) form.KeyDown(static_cast<std::int16_t>(vk), ShiftMask(e.modifiers()));
    d.delivered();
    // The arrow keys still move through a list, which selects as a click does.
    return !(inList && MovesThroughList(key));
}

void FormView::deliverPaste() {
    // Pasted text goes in as if typed: only what the code page can write, and what the box
    // has room for; line ends and other control characters stay out.
    const QString text = QGuiApplication::clipboard()->text();
    Form& form = form_;
    Delivery& d = delivery_;
    for (QChar c : text) {
        TextBoxView* box = focusedBox();
        if (!form.IsLoaded() || box == nullptr) break;
        if (EsAnsi(c)) form.KeyPress(static_cast<std::int16_t>(CodigoAnsi(c)), &box->box());
    }
    d.delivered();
}

bool FormView::barKey(const QKeyEvent& e) {
    // After Esc closed a menu, the bar keeps the keyboard and would take a plain letter for a
    // menu's mnemonic: the letter is the player's, and the bar leaves its keyboard mode.
    // Alt with a letter, the arrows, Enter and Esc stay the bar's.
    if (e.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) return false;
    const int code = AnsiKeyCode(e);
    if (code < 0x20) return false;
    menus_->setActiveAction(nullptr);
    menus_->clearFocus();
    if (QApplication::focusWidget() == nullptr) surface_->setFocus(Qt::OtherFocusReason);
    return deliverKey(e);
}

void FormView::deliverCommittedText(const QString& text) {
    Form& form = form_;
    Delivery& d = delivery_;
    if (!form.IsLoaded()) return;
    for (QChar c : text) {
        const int code = CodigoAnsi(c);
        if (code < 0 && RefusedInBox(QString(c), focusedBox())) form.servicios.dialogs.beep();
        if (code < 0x20 || !form.IsLoaded()) continue;
        form.KeyPress(static_cast<std::int16_t>(code), focusedControl());
    }
    d.delivered();
}

bool FormView::eventFilter(QObject* watched, QEvent* e) {
    if (watched == menus_) {
        if (e->type() == QEvent::KeyPress) return barKey(*static_cast<QKeyEvent*>(e));
        return QDialog::eventFilter(watched, e);
    }
    switch (e->type()) {
        case QEvent::KeyPress:
            return deliverKey(*static_cast<QKeyEvent*>(e));
        case QEvent::FocusIn:
            // A click put the focus there: the model knows where Enter and Space go.
            if (auto* view = dynamic_cast<ControlView*>(watched))
                form_.ActiveControl = &view->control();
            break;
        case QEvent::ShortcutOverride:
            // A text box gives way to the menu shortcuts (Ctrl+C is a menu entry here).
            if (dynamic_cast<TextBoxView*>(watched) != nullptr) {
                e->ignore();
                return true;
            }
            break;
        case QEvent::InputMethod:
            if (dynamic_cast<TextBoxView*>(watched) != nullptr) {
                deliverCommittedText(static_cast<QInputMethodEvent*>(e)->commitString());
                return true;
            }
            break;
        default:
            break;
    }
    return QDialog::eventFilter(watched, e);
}

void FormView::keyPressEvent(QKeyEvent* e) {
    if (!deliverKey(*e)) QDialog::keyPressEvent(e);
}

void FormView::closeEvent(QCloseEvent* e) {
    // The close box asks the model; the window goes only when the form is unloaded.
    e->ignore();
    Form& form = form_;
    Delivery& d = delivery_;
    if (!form.IsLoaded()) return;
    form.CloseBox();
    d.delivered();
}

}  // namespace plataforma
