#pragma once

#include <QMenuBar>
#include <vector>

#include "platform/model/Menu.h"

class QAction;

namespace plataforma {

class Delivery;

// The menu bar of a window, built from the form's menus: captions with their & mnemonics,
// separators, shortcuts, check marks, enabling and visibility. Choosing an entry, by mouse
// or by shortcut, runs the entry's Activate.
class MenuBarView : public QMenuBar {
  public:
    MenuBarView(const std::vector<MenuItem*>& menus, Delivery& delivery, QWidget* parent);

    void sync();
    // The action that stands for an entry (for tests), or null.
    QAction* actionFor(const MenuItem& item) const;

  private:
    struct Entry {
        MenuItem* item;
        QAction* action;
        bool first = true;
        QString caption;
        bool enabled = false;
        bool visible = false;
        bool checked = false;
    };
    void build(MenuItem& item, QMenu* into);

    Delivery& delivery_;
    std::vector<Entry> entries_;
};

}  // namespace plataforma
