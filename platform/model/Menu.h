#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "platform/model/Tracked.h"

namespace plataforma {

class Form;

// A menu of the form's menu bar, or an entry of one. Separators are entries with caption "-".
class MenuItem {
  public:
    MenuItem(Form& owner, QString name, QString caption, QString shortcut = {});
    MenuItem(MenuItem& parent, QString name, QString caption, QString shortcut = {});
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    bool IsSeparator() const { return Caption == QStringLiteral("-"); }
    // Runs the entry as a click or its shortcut does; a disabled entry does nothing.
    void Activate();

    const QString Name;
    Tracked<QString> Caption;
    const QString Shortcut;  // as "Ctrl+N" or "F5"
    Tracked<bool> Enabled{true};
    Tracked<bool> Checked{false};
    Tracked<bool> Visible{true};
    std::vector<MenuItem*> Items;
    std::function<void()> Click;

  private:
    MenuItem* parent_ = nullptr;
};

}  // namespace plataforma
