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

    QString Caption;
    plataforma::Alignment Alignment = Alignment::Left;
    bool Transparent = false;  // BackStyle 0
    bool Bordered = false;     // BorderStyle 1
};

class Shape : public Control {
  public:
    enum class Form { Rectangle, RoundedRectangle, Oval };
    using Control::Control;
    Kind kind() const override { return Kind::Shape; }

    Form Outline = Form::Rectangle;
    Color BorderColor = colores::Negro;
    int BorderWidth = 1;
    bool Filled = false;  // FillStyle solid, else transparent
    Color FillColor = colores::Negro;
};

class Line : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Line; }

    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Color BorderColor = colores::Negro;
    int BorderWidth = 1;
};

class PictureBox : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::PictureBox; }

    // Sets the picture; with AutoSize the box takes the picture's size (15 twips a pixel).
    void SetPicture(const plataforma::Picture& picture);

    plataforma::Picture Picture;
    bool AutoSize = false;
    bool Bordered = false;
};

class Image : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::Image; }

    plataforma::Picture Picture;
    bool Stretch = false;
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

    QString Text;
    int MaxLength = 0;  // 0: no limit
    QChar PasswordChar;
    bool Locked = false;  // read-only
    plataforma::Alignment Alignment = Alignment::Left;
    std::function<void(std::int16_t& keyAscii)> KeyPress;
};

class ListBox : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::ListBox; }

    void AddItem(const QString& item) { Items.append(item); }
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(Items.size()); }
    // Selecting an entry, as a click on it does, runs Click.
    void Select(int index);

    QStringList Items;
    int ListIndex = -1;
};

class CommandButton : public Control {
  public:
    using Control::Control;
    Kind kind() const override { return Kind::CommandButton; }

    QString Caption;
    bool Default = false;
    bool Cancel = false;
};

}  // namespace plataforma
