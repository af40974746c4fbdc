#pragma once

#include <QString>
#include <functional>

#include "platform/model/Color.h"
#include "platform/model/Tracked.h"

namespace plataforma {

class Form;

struct Font {
    QString Name = QStringLiteral("MS Sans Serif");
    double Size = 8.25;
    bool Bold = false;
    bool operator==(const Font&) const = default;
};

// What every visible control carries. Positions and sizes are in twips, relative to the
// client area of the owning form. Controls register themselves with their form, which keeps
// them in z-order (later = in front).
class Control {
  public:
    enum class Kind { Label, Shape, Line, PictureBox, Image, TextBox, ListBox, CommandButton };
    // The mouse pointer over the control: the window's own, or a hand that marks a link.
    enum class Pointer { Default, Hand };

    Control(Form& owner, QString name, int index = 0);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    virtual Kind kind() const = 0;

    // Brings the control in front of the others of its form.
    void ZOrder();
    void Move(int left, int top, int width, int height);

    Form& Parent;
    const QString Name;
    const int Index;  // 1-based within a control array, 0 for a lone control

    Tracked<bool> Visible{true};
    Tracked<bool> Enabled{true};
    Tracked<bool> TabStop{true};  // false: the control never takes the keyboard's focus
    Tracked<int> Left{0};
    Tracked<int> Top{0};
    Tracked<int> Width{0};
    Tracked<int> Height{0};
    Tracked<QString> ToolTipText;
    Tracked<Pointer> MousePointer{Pointer::Default};
    Tracked<plataforma::Font> Font;
    Tracked<Color> ForeColor{colores::Negro};
    Tracked<Color> BackColor{colores::GrisBoton};

    std::function<void()> Click;
};

}  // namespace plataforma
