#pragma once

#include <QListWidget>

#include "platform/model/Controls.h"
#include "platform/qt/ControlView.h"

namespace plataforma {

// A list box: the model's entries, its selected entry, and a selection by the player (a
// click or the arrow keys) runs the list's Click through the model. A row too wide for the list
// is drawn with a narrower font (see FittedLineFont), so that it shows whole, never cut short.
// While the list has the focus, a dotted frame runs round its chosen row.
class ListBoxView : public QListWidget, public ControlView {
  public:
    ListBoxView(ListBox& list, Delivery& delivery, QWidget* parent);
    // Taking the rows down selects nothing in the model.
    ~ListBoxView() override { blockSignals(true); }

    QWidget& widget() override { return *this; }
    void sync() override;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void chosen(int row);
    // Shows the model's entry as the one chosen, and only it.
    void showChosen();
    void syncFit();
    // The width a row has for its text, room kept for a scroll bar.
    int rowRoom() const;

    ListBox& list_;
    bool syncing_ = false;
    struct Applied {
        bool first = true;
        QStringList items;
        int index = -1;
    } applied_;
    struct Fit {
        bool first = true;
        QStringList items;
        QSize size;
        Font font;
    } fit_;
};

}  // namespace plataforma
