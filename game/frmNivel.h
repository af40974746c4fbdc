#pragma once

#include <span>

#include "game/TextosNivel.h"
#include "platform/model/ControlArray.h"
#include "platform/model/Controls.h"
#include "platform/model/Form.h"

class Juego;

namespace juego {

// The level screen: Tiluk greets the player at the first word of every level and explains
// which hint letters the level gives; the T I L U K tiles show it too.
class frmNivel : public plataforma::Form {
  public:
    explicit frmNivel(Juego& juego);

    void cmdAceptar_Click() { Unload(); }

    plataforma::Shape Shape1{*this, QStringLiteral("Shape1")};
    plataforma::Label Label2{*this, QStringLiteral("Label2")};
    plataforma::Label Label1{*this, QStringLiteral("Label1")};
    plataforma::PictureBox Picture1{*this, QStringLiteral("Picture1")};
    plataforma::Shape Shape3{*this, QStringLiteral("Shape3")};
    plataforma::Label Label4{*this, QStringLiteral("Label4")};
    plataforma::ControlArray<plataforma::Shape, 5> Shape2{*this,
                                                          QStringLiteral("Shape2")};  // 0-4 as 1-5
    plataforma::ControlArray<plataforma::Label, 5> Label3{*this,
                                                          QStringLiteral("Label3")};  // 0-4 as 1-5
    plataforma::Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    plataforma::CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};

  protected:
    void Design() override;
    void Form_Load() override;

  private:
    void Aplicar(std::span<const TextosNivel> niveles);
    void Encoger(plataforma::Label& ficha);

    Juego& p_;
};

}  // namespace juego
