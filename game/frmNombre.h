#pragma once

#include "platform/model/Controls.h"
#include "platform/model/Form.h"

class Juego;

namespace juego {

// The name dialog of every new game. However it is closed, it settles the player's name and
// whether it names several people.
class frmNombre : public plataforma::Form {
  public:
    explicit frmNombre(Juego& juego);

    void cmdAceptar_Click() { Unload(); }

    plataforma::TextBox txtNombre{*this, QStringLiteral("txtNombre")};
    plataforma::Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    plataforma::CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};

  protected:
    void Design() override;
    void Form_QueryUnload(std::int16_t& cancel, UnloadMode mode) override;

  private:
    Juego& p_;
};

// Whether a name names several people: it holds " y ", " e " or " o ", in any case.
bool NombrePlural(const QString& nombre);

}  // namespace juego
