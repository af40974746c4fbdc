/*
 * Each Control registers with its form in the constructor; ZOrder leaves the reordering to the
 * form, and Move sets the four twip coordinates together.
 */
#include "platform/model/Control.h"

#include "platform/model/Form.h"

namespace plataforma {

Control::Control(Form& owner, QString name, int index)
    : Parent(owner), Name(std::move(name)), Index(index) {
    owner.Register(*this);
}

void Control::ZOrder() {
    Parent.BringToFront(*this);
}

void Control::Move(int left, int top, int width, int height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
}

}  // namespace plataforma
