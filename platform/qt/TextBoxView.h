#pragma once

#include <QLineEdit>

#include "platform/model/Controls.h"
#include "platform/qt/ControlView.h"

namespace plataforma {

// A text box. It never edits on its own: the window hands every typed character to the
// model, which decides what enters the box, and the line shows the model's text (masked by
// the password character) with the cursor at its end.
class TextBoxView : public QLineEdit, public ControlView {
  public:
    TextBoxView(TextBox& box, Delivery& delivery, QWidget* parent);

    QWidget& widget() override { return *this; }
    void sync() override;
    TextBox& box() const { return box_; }

  protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    QString shown() const;
    void showModelText();
    void syncFit();
    // The width the line has for its text, inside its frame and margins.
    int textRoom() const;

    TextBox& box_;
    struct Applied {
        bool first = true;
        QString shown;
        bool locked = false;
        Alignment alignment = Alignment::Left;
    } applied_;
    struct Fit {
        bool first = true;
        QString shown;
        QSize size;
        Font font;
    } fit_;
};

}  // namespace plataforma
