#pragma once

#include <cstdint>

#include "platform/model/Controls.h"
#include "platform/model/Form.h"

class Programa;

namespace resultados {

// The save dialog: stores the game in play under a password typed twice, and ends it.
class frmGuardar : public plataforma::Form {
  public:
    explicit frmGuardar(Programa& programa);

    void cmdGuardar_Click();
    void cmdCancelar_Click() { Unload(); }

    std::int16_t último = 0;  // the record written, and the count written back

    plataforma::Label Label1{*this, QStringLiteral("Label1")};
    plataforma::TextBox txtFecha{*this, QStringLiteral("txtFecha")};
    plataforma::Label Label2{*this, QStringLiteral("Label2")};
    plataforma::TextBox txtContraseña{*this, QStringLiteral("txtContraseña")};
    plataforma::Label Label3{*this, QStringLiteral("Label3")};
    plataforma::TextBox txtContrarep{*this, QStringLiteral("txtContrarep")};
    plataforma::Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    plataforma::Shape shpCancelar{*this, QStringLiteral("shpCancelar")};
    plataforma::CommandButton cmdGuardar{*this, QStringLiteral("cmdGuardar")};
    plataforma::CommandButton cmdCancelar{*this, QStringLiteral("cmdCancelar")};

  protected:
    void Design() override;
    void Form_Load() override;
    void Form_Unload() override;

  private:
    // A refused password: the message, titled with the player's name.
    void Aviso(const char16_t* texto);
    // Steps 1 to 4 of the save: the record after the live ones, with its count, as one
    // change. False when it was not made.
    bool Grabar();

    Programa& p_;
};

}  // namespace resultados
