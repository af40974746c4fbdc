/*
 * Builds a window's menu bar from the form's menu tree and keeps it in step with the model. build
 * recurses: an item with children becomes a submenu, a separator inside a menu becomes a
 * separator, anything else an action whose trigger runs the item's Activate and then delivery.
 * Each item gets an Entry pairing it with its action and the values last shown; sync compares the
 * model against those and touches only what changed, with first forcing every field on the first
 * pass.
 */
#include "platform/qt/MenuBarView.h"

#include <QKeySequence>
#include <QMenu>

#include "platform/qt/Delivery.h"

namespace plataforma {

MenuBarView::MenuBarView(const std::vector<MenuItem*>& menus, Delivery& delivery, QWidget* parent)
    : QMenuBar(parent), delivery_(delivery) {
    // Drawn inside the window rather than handed to a desktop-wide menu bar.
    setNativeMenuBar(false);
    for (MenuItem* m : menus) build(*m, nullptr);
}

void MenuBarView::build(MenuItem& item, QMenu* into) {
    QAction* action = nullptr;
    if (!item.Items.empty()) {
        QMenu* menu = into != nullptr ? into->addMenu(item.Caption) : addMenu(item.Caption);
        menu->setObjectName(item.Name);
        action = menu->menuAction();
        for (MenuItem* child : item.Items) build(*child, menu);
    } else if (item.IsSeparator() && into != nullptr) {
        action = into->addSeparator();
    } else {
        action = into != nullptr ? into->addAction(item.Caption) : addAction(item.Caption);
        if (!item.Shortcut.isEmpty()) {
            action->setShortcut(
                QKeySequence::fromString(item.Shortcut, QKeySequence::PortableText));
        }
        Delivery& d = delivery_;
        MenuItem* entry = &item;
        // The Delivery is captured by reference, so it must outlive every action.
        connect(action, &QAction::triggered, this, [entry, action, &d] {
            // A click toggles a checked entry by itself: the mark stays as the model has it,
            // and the next sync shows what the model decides.
            action->setChecked(entry->Checked);
            entry->Activate();
            // Delivery after Activate brings every window in line with what the entry changed.
            d.delivered();
        });
    }
    action->setObjectName(item.Name);
    // The recursion above runs first, so a submenu's children come before the submenu itself in
    // entries_.
    Entry entry{};
    entry.item = &item;
    entry.action = action;
    entries_.push_back(entry);
}

// A linear search over every entry built.
QAction* MenuBarView::actionFor(const MenuItem& item) const {
    for (const Entry& e : entries_) {
        if (e.item == &item) return e.action;
    }
    return nullptr;
}

void MenuBarView::sync() {
    for (Entry& e : entries_) {
        const MenuItem& m = *e.item;
        const bool first = e.first;
        e.first = false;
        if (first || m.Caption != e.caption) {
            // Separators keep no text.
            if (!e.action->isSeparator()) e.action->setText(m.Caption);
            e.caption = m.Caption;
        }
        if (first || m.Enabled != e.enabled) {
            e.action->setEnabled(m.Enabled);
            e.enabled = m.Enabled;
        }
        if (first || m.Visible != e.visible) {
            e.action->setVisible(m.Visible);
            e.visible = m.Visible;
        }
        if (first || m.Checked != e.checked) {
            // Only a checked entry shows the mark.
            e.action->setCheckable(m.Checked);
            e.action->setChecked(m.Checked);
            e.checked = m.Checked;
        }
    }
}

}  // namespace plataforma
