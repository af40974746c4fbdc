#pragma once

#include <QLabel>

#include "platform/model/Controls.h"
#include "platform/qt/ClickTracker.h"
#include "platform/qt/ControlView.h"

namespace plataforma {

// A label: plain text only (a player's name is never rich text), wrapped at word breaks,
// aligned at the top; an opaque or transparent background and an optional border. A text
// too wide for its label at the label's font is drawn narrower (see FittedFont).
class LabelView : public QLabel, public ControlView {
  public:
    LabelView(Label& label, Delivery& delivery, QWidget* parent);

    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    void syncFit(const QRect& geometry);

    Label& label_;
    ClickTracker clicks_;
    struct Applied {
        bool first = true;
        QString caption;
        Alignment alignment = Alignment::Left;
        bool transparent = false;
        bool bordered = false;
        Color fore = 0;
        Color back = 0;
    } applied_;
    struct Fit {
        bool first = true;
        QString caption;
        QRect geometry;
        bool bordered = false;
        Font font;
    } fit_;
};

}  // namespace plataforma
