/*
 * Entries link themselves into the form's menu bar or their parent's list when made; Activate runs
 * Click only when the entry and every ancestor are enabled and visible.
 */
#include "platform/model/Menu.h"

#include "platform/model/Form.h"

namespace plataforma {

MenuItem::MenuItem(Form& owner, QString name, QString caption, QString shortcut)
    : Name(std::move(name)), Caption(std::move(caption)), Shortcut(std::move(shortcut)) {
    owner.Menus.push_back(this);
}

MenuItem::MenuItem(MenuItem& parent, QString name, QString caption, QString shortcut)
    : Name(std::move(name)),
      Caption(std::move(caption)),
      Shortcut(std::move(shortcut)),
      parent_(&parent) {
    parent.Items.push_back(this);
}

void MenuItem::Activate() {
    // The walk ends past a top-level menu, whose parent is null.
    for (const MenuItem* m = this; m != nullptr; m = m->parent_) {
        if (!m->Enabled || !m->Visible) return;
    }
    if (Click) Click();
}

}  // namespace plataforma
