#pragma once

#include <QDialog>
#include <map>
#include <vector>

#include "platform/model/Form.h"

namespace plataforma {

class ControlView;
class Delivery;
class FormSurface;
class MenuBarView;
class TextBoxView;

// The window of one form: a fixed-size top-level window (a dialog when run modally) whose
// client area is the form's ClientWidth x ClientHeight at 15 twips a pixel, below the menu
// bar. It holds one widget per control in the form's z-order, hands every click, key and
// close to the model, and never closes by itself: the model decides.
class FormView : public QDialog {
  public:
    FormView(Form& form, Delivery& delivery, QWidget* parent, bool dialog);
    ~FormView() override;

    Form& form() const { return form_; }
    // Copies the model onto the window, touching only what changed.
    void sync();
    // Places the window before its first show: at the form's Left and Top, or centred on
    // the screen when they are -1. Later changes of Left and Top move it.
    void place();

    FormSurface& surface() const { return *surface_; }
    MenuBarView* menus() const { return menus_; }
    QWidget* widgetFor(const Control& control) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    // True when the key was handed to the model and goes no further.
    bool deliverKey(const QKeyEvent& e);
    bool barKey(const QKeyEvent& e);
    void deliverCommittedText(const QString& text);
    void deliverPaste();
    TextBoxView* focusedBox() const;
    Control* focusedControl() const;
    QPoint fixedPlace() const;
    void restack();

    Form& form_;
    Delivery& delivery_;
    FormSurface* surface_ = nullptr;
    MenuBarView* menus_ = nullptr;
    std::vector<ControlView*> views_;
    std::map<const Control*, ControlView*> byControl_;
    std::vector<Control*> order_;  // the z-order last shown
    QString caption_;
    bool first_ = true;
    std::uint64_t seen_ = 0;  // the count of model changes at the last look
    bool placed_ = false;
    int left_ = -1;
    int top_ = -1;
    int focusRequests_ = 0;  // the model's focus requests already carried out
};

}  // namespace plataforma
