/*
 * Runs a window's life cycle. Load builds the design layout and runs Form_Load; Show and ShowModal
 * load the form first and then hand it to the display or modal service. Unload asks
 * Form_QueryUnload, then stops the timers and tells the display. Register fills two lists:
 * Controls in z-order, which BringToFront reorders, and tabOrder_ in creation order, which Tab
 * walks with TakesFocus. KeyPress routes a key to a focused button, then the default or cancel
 * button, then the key preview, then a focused text box.
 */
#include "platform/model/Form.h"

#include <algorithm>

#include "platform/model/Ansi.h"
#include "platform/model/Controls.h"
#include "platform/model/Timer.h"
#include "platform/services/Services.h"

namespace plataforma {

Form::Form(Services& services, QString name) : servicios(services), Name(std::move(name)) {}

Form::~Form() = default;

// The control goes to the end of both lists, so the latest one is frontmost and last in tab order;
// registering it twice lists it twice.
void Form::Register(Control& c) {
    Controls.push_back(&c);
    tabOrder_.push_back(&c);
    NoteModelChange();
}

void Form::BringToFront(Control& c) {
    auto it = std::find(Controls.begin(), Controls.end(), &c);
    if (it == Controls.end()) return;
    // Moves the control to the back of the vector, the front of the z-order, keeping the others in
    // order: [A,B,C] with B gives [A,C,B].
    std::rotate(it, it + 1, Controls.end());
    NoteModelChange();
}

void Form::Load() {
    // A form already loaded is not rebuilt, so Show on a shown form keeps its state.
    if (loaded_) return;
    // Set before Design and Form_Load so that an Unload called from Form_Load goes through and
    // clears it, which the check below and Show see.
    loaded_ = true;
    // Focus from an earlier load must not carry over into the fresh layout.
    ActiveControl = nullptr;
    Design();
    Form_Load();
    if (loaded_ && (ActiveControl == nullptr || !TakesFocus(*ActiveControl))) Tab();
}

bool Form::TakesFocus(const Control& c) {
    switch (c.kind()) {
        case Control::Kind::TextBox:
            // A box the player cannot type into shows no caret, so nothing would show where
            // the focus went: Tab passes it by.
            if (static_cast<const TextBox&>(c).Locked) return false;
            [[fallthrough]];
        case Control::Kind::ListBox:
        case Control::Kind::CommandButton:
            return c.Visible && c.Enabled && c.TabStop;
        default:
            return false;
    }
}

void Form::Tab(bool backwards) {
    const std::size_t n = tabOrder_.size();
    if (n == 0) return;
    // With no control active, the walk starts from the first control or, backwards, the last.
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), ActiveControl);
    // Starting just before the first (or after the last) makes the first step land on index 0 (or
    // n-1).
    std::size_t i = at == tabOrder_.end() ? (backwards ? 0 : n - 1)
                                          : static_cast<std::size_t>(at - tabOrder_.begin());
    // At most n steps, so each control is tried once and the active one last; if none can take
    // focus, the focus stays where it was.
    for (std::size_t step = 0; step < n; ++step) {
        // Adding n before subtracting keeps the unsigned index from wrapping: with n=3 and i=0,
        // going back gives 2.
        i = backwards ? (i + n - 1) % n : (i + 1) % n;
        if (TakesFocus(*tabOrder_[i])) {
            SetFocus(*tabOrder_[i]);
            return;
        }
    }
}

bool Form::Unload(UnloadMode mode) {
    // A form not loaded counts as unloaded already.
    if (!loaded_) return true;
    std::int16_t cancel = 0;
    Form_QueryUnload(cancel, mode);
    if (cancel != 0) return false;
    Form_Unload();
    // Switching each timer off disarms it, so none fires for the closed form.
    for (Timer* t : Timers) t->Enabled = false;
    loaded_ = false;
    Visible = false;
    servicios.display.unloaded(*this);
    return true;
}

void Form::Show() {
    Load();
    if (!loaded_) return;  // the load may have closed the form again
    Visible = true;
    servicios.display.show(*this);
}

void Form::ShowModal() {
    Load();
    if (!loaded_) return;
    Visible = true;
    servicios.modal.run(*this);
}

void Form::Hide() {
    Visible = false;
    servicios.display.hide(*this);
}

CommandButton* Form::DefaultButton() const {
    for (Control* c : Controls) {
        auto* b = dynamic_cast<CommandButton*>(c);
        if (b != nullptr && b->Default && b->Visible && b->Enabled) return b;
    }
    return nullptr;
}

CommandButton* Form::CancelButton() const {
    for (Control* c : Controls) {
        auto* b = dynamic_cast<CommandButton*>(c);
        if (b != nullptr && b->Cancel && b->Visible && b->Enabled) return b;
    }
    return nullptr;
}

void Form::KeyPress(std::int16_t keyAscii, Control* focusControl) {
    auto* focusButton = dynamic_cast<CommandButton*>(focusControl);
    // Enter (13) or Space (32) on a button that can take the focus presses it.
    if (focusButton != nullptr && TakesFocus(*focusButton) && (keyAscii == 13 || keyAscii == 32)) {
        if (KeyPreview) Form_KeyPress(keyAscii);
        // The preview may zero keyAscii to swallow the key, or unload the form, and either stops
        // the click.
        if (keyAscii != 0 && loaded_ && focusButton->Click) focusButton->Click();
        return;
    }
    // Enter goes to the default button and Esc (27) to the cancel button, without passing the key
    // preview.
    CommandButton* button = keyAscii == 13   ? DefaultButton()
                            : keyAscii == 27 ? CancelButton()
                                             : nullptr;
    if (button != nullptr) {
        if (button->Click) button->Click();
        return;
    }
    if (KeyPreview) Form_KeyPress(keyAscii);
    auto* focus = dynamic_cast<TextBox*>(focusControl);
    // A key the preview zeroed, or one with no text box focused, goes no further.
    if (keyAscii == 0 || focus == nullptr) return;
    if (focus->KeyPress) focus->KeyPress(keyAscii);
    // Backspace (8) drops the last character; on empty text there is nothing to drop.
    if (keyAscii == 8) {
        if (!focus->Locked) focus->Text.Edit([](QString& text) { text.chop(1); });
    } else if (keyAscii > 0) {
        // Only the low byte is mapped to a character.
        const QChar c = CaracterAnsi(keyAscii & 0xFF);
        // A character the box cannot hold is refused aloud, never dropped in silence.
        if (focus->Accepts(c)) {
            focus->Append(c);
        } else {
            servicios.dialogs.beep();
        }
    }
}

void Form::KeyDown(std::int16_t keyCode, std::int16_t shift) {
    if (KeyPreview) Form_KeyDown(keyCode, shift);
}

void Form::CloseBox() {
    // The program ends only when the unload was not cancelled.
    if (Unload(UnloadMode::CloseBox) && EndsProgramOnClose) servicios.end.End();
}

void Form::Type(TextBox& box, const QString& text) {
    for (QChar c : text) {
        const int code = CodigoAnsi(c);
        // Characters with no code are skipped; the others take the full KeyPress path, preview and
        // button rules included.
        if (code >= 0) KeyPress(static_cast<std::int16_t>(code), &box);
    }
}

}  // namespace plataforma
