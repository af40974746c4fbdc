#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/model/Color.h"
#include "platform/model/Picture.h"
#include "platform/model/Tracked.h"

namespace plataforma {

class Control;
class CommandButton;
class MenuItem;
class TextBox;
class Timer;
struct Services;

// A window of the game. Every screen is one instance of a subclass that declares its controls
// as members; public members outlive Unload. Each Load starts again from the design layout
// that `Design` sets.
class Form {
  public:
    // How a closing was asked for, as Form_QueryUnload is told.
    enum class UnloadMode : std::int16_t { CloseBox = 0, Code = 1 };

    Form(Services& services, QString name);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    void Load();
    // Runs Form_QueryUnload (which may cancel) and Form_Unload; false when cancelled.
    bool Unload(UnloadMode mode = UnloadMode::Code);
    void Show();       // modeless
    void ShowModal();  // returns once the form has been unloaded
    void Hide();
    bool IsLoaded() const { return loaded_; }

    // Input from the view (or a test), to the control that has the focus. Enter and Space
    // press a focused button, once the form's key preview has seen them; otherwise Enter and
    // Esc press the default and cancel buttons. Any other character goes to the key preview,
    // then to a focused text box.
    void KeyPress(std::int16_t keyAscii) { KeyPress(keyAscii, ActiveControl); }
    void KeyPress(std::int16_t keyAscii, Control* focus);
    void KeyDown(std::int16_t keyCode, std::int16_t shift);
    // A click on the form itself, where no control catches it.
    void Click() { Form_Click(); }
    void CloseBox();
    // Types each character of text into a text box as the keyboard would.
    void Type(TextBox& box, const QString& text);

    // Gives the focus to a control: the window moves it there at its next look at the form.
    void SetFocus(Control& c) {
        ActiveControl = &c;
        ++FocusRequests;
    }
    // Tab and Shift+Tab: the focus goes to the next (or previous) control that can take it,
    // in the order the controls were made, round the end.
    void Tab(bool backwards = false);
    // Whether a control can take the focus now: a shown, enabled text box the player can
    // type into, list or button that is a tab stop.
    static bool TakesFocus(const Control& c);

    void Register(Control& c);
    void BringToFront(Control& c);
    CommandButton* DefaultButton() const;
    CommandButton* CancelButton() const;

    Services& servicios;
    const QString Name;
    Tracked<QString> Caption;
    Tracked<int> Left{-1};  // place on the screen in twips; -1 centres the window
    Tracked<int> Top{-1};
    Tracked<int> ClientWidth{0};   // twips
    Tracked<int> ClientHeight{0};  // twips
    bool KeyPreview = false;
    bool Visible = false;
    bool MinButton = false;
    Tracked<Color> BackColor{0xD4D0C8};
    Tracked<plataforma::Picture> Picture;  // background, drawn at the top left
    bool EndsProgramOnClose = false;

    // The control that has the focus: the first that can take it when the window opens,
    // then where the program, a click or Tab put it.
    Control* ActiveControl = nullptr;
    Tracked<int> FocusRequests{0};  // how many times the program moved the focus

    std::vector<Control*> Controls;  // in z-order, back to front
    std::vector<MenuItem*> Menus;    // the menu bar
    std::vector<Timer*> Timers;

  protected:
    virtual void Design() {}
    virtual void Form_Load() {}
    virtual void Form_Click() {}
    virtual void Form_KeyPress(std::int16_t& /*keyAscii*/) {}
    virtual void Form_KeyDown(std::int16_t& /*keyCode*/, std::int16_t /*shift*/) {}
    virtual void Form_QueryUnload(std::int16_t& /*cancel*/, UnloadMode /*mode*/) {}
    virtual void Form_Unload() {}

  private:
    std::vector<Control*> tabOrder_;  // in the order the controls were made
    bool loaded_ = false;
};

}  // namespace plataforma
