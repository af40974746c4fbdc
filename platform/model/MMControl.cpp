/*
 * Passes each command to the sound service and keeps the last one sent, so reading Command gives
 * it back.
 */
#include "platform/model/MMControl.h"

#include "platform/model/Form.h"
#include "platform/services/Services.h"

namespace plataforma {

MMControl::MMControl(Form& owner, QString name, int index)
    : Name(std::move(name)), Index(index), sound_(owner.servicios.sound) {}

MMControl::CommandProperty& MMControl::CommandProperty::operator=(const QString& command) {
    last_ = command;
    c_.sound_.command(c_, command);
    return *this;
}

}  // namespace plataforma
