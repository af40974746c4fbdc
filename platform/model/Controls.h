#pragma once

#include <QStringList>
#include <cstdint>

#include "platform/model/Control.h"
#include "platform/model/Picture.h"

namespace plataforma {

enum class Alignment { Left, Right, Center };

class Label : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Label; }

    Tracked<QString> Caption;
    Tracked<plataforma::Alignment> Alignment{Alignment::Left};
    Tracked<bool> Transparent{false};  // BackStyle 0
    Tracked<bool> Bordered{false};     // BorderStyle 1
};

class Shape : public Control {
  public:
    enum class Form { Rectangle, RoundedRectangle, Oval };
    using Control::Control;
    Kind kind() const override { return Kind::Shape; }

    Tracked<Form> Outline{Form::Rectangle};
    Tracked<Color> BorderColor{colores::Negro};
    Tracked<int> BorderWidth{1};
    Tracked<bool> Filled{false};  // FillStyle solid, else transparent
    Tracked<Color> FillColor{colores::Negro};
};

class Line : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Line; }

    Tracked<int> X1{0};
    Tracked<int> Y1{0};
    Tracked<int> X2{0};
    Tracked<int> Y2{0};
    Tracked<Color> BorderColor{colores::Negro};
    Tracked<int> BorderWidth{1};
};

class PictureBox : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::PictureBox; }

    // Sets the picture; with AutoSize the box takes the picture's size (15 twips a pixel).
    void SetPicture(const plataforma::Picture& picture);

    Tracked<plataforma::Picture> Picture;
    Tracked<bool> AutoSize{false};
    Tracked<bool> Bordered{false};
};

class Image : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Image; }

    Tracked<plataforma::Picture> Picture;
    Tracked<bool> Stretch{false};
};

class TextBox : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::TextBox; }

    // Whether a typed character may enter the box (length limit, a character the data
    // files can hold); the character is then appended.
    bool Accepts(QChar c) const;
    // Appends a typed character. A password box never leaves a copy of its text behind: when
    // it must grow, the text moves to a buffer with room for the longest password and the old
    // one is wiped.
    void Append(QChar c);

    Tracked<QString> Text;
    Tracked<int> MaxLength{0};  // 0: no limit
    Tracked<QChar> PasswordChar;
    Tracked<bool> Locked{false};  // read-only
    Tracked<plataforma::Alignment> Alignment{Alignment::Left};
    std::function<void(std::int16_t& keyAscii)> KeyPress;
};

class ListBox : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::ListBox; }

    void AddItem(const QString& item) {
        Items.Edit([&item](QStringList& items) { items.append(item); });
    }
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(Items->size()); }
    // Selecting an entry, as a click on it does, runs Click.
    void Select(int index);

    Tracked<QStringList> Items;
    Tracked<int> ListIndex{-1};
};

class CommandButton : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::CommandButton; }

    Tracked<QString> Caption;
    Tracked<bool> Default{false};
    Tracked<bool> Cancel{false};
};

}  // namespace plataforma
