/*
 * Declares a dialog form whose controls are all members, each built with the form itself and its
 * own name, so they exist as soon as the form object does and die with it. The form keeps only a
 * reference to the program it is given, so that program must outlive it. Two handlers are inline:
 * one empties the password box and one unloads the form. The remaining work lives in the
 * out-of-line click handlers and in the Design, Form_Load and Form_QueryUnload overrides.
 */
#pragma once

#include <QString>
#include <cstdint>

#include "platform/model/Controls.h"
#include "platform/model/Form.h"

// A forward declaration is enough because the form holds only a reference to Programa.
class Programa;

namespace resultados {

// The resume dialog: lists the saved games, shows the one chosen, and on its password removes
// it from the file and starts it again on the main window.
class frmReanudar : public plataforma::Form {
  public:
    // The program is kept by reference in p_ and is never copied or owned.
    explicit frmReanudar(Programa& programa);

    void lstLista_Click();
    // Clicking the password box empties it, so a new attempt never begins after earlier typing.
    void txtContraseña_Click() { txtContraseña.Text.clear(); }
    void cmdReanudar_Click();
    // Cancel does nothing except unload the form.
    void cmdCancelar_Click() { Unload(); }

    std::int16_t último = 0;  // the saved games listed

    plataforma::ListBox lstLista{*this, QStringLiteral("lstLista")};
    plataforma::Label Label5{*this, QStringLiteral("Label5")};
    plataforma::Label Label1{*this, QStringLiteral("Label1")};
    plataforma::Label Label6{*this, QStringLiteral("Label6")};
    plataforma::Label Label2{*this, QStringLiteral("Label2")};
    plataforma::Label Label16{*this, QStringLiteral("Label16")};
    plataforma::Label Label17{*this, QStringLiteral("Label17")};
    plataforma::Label Label4{*this, QStringLiteral("Label4")};
    plataforma::Label Label9{*this, QStringLiteral("Label9")};
    plataforma::Shape shpCifras{*this, QStringLiteral("shpCifras")};
    plataforma::Label Label7{*this, QStringLiteral("Label7")};
    plataforma::Label Label3{*this, QStringLiteral("Label3")};
    plataforma::Label Label10{*this, QStringLiteral("Label10")};
    plataforma::Label Label11{*this, QStringLiteral("Label11")};
    plataforma::Label Label12{*this, QStringLiteral("Label12")};
    plataforma::Label Label13{*this, QStringLiteral("Label13")};
    plataforma::Label Label14{*this, QStringLiteral("Label14")};
    plataforma::Label Label15{*this, QStringLiteral("Label15")};
    plataforma::Label Label8{*this, QStringLiteral("Label8")};
    plataforma::TextBox txtContraseña{*this, QStringLiteral("txtContraseña")};
    plataforma::Shape shpReanudar{*this, QStringLiteral("shpReanudar")};
    plataforma::Shape shpCancelar{*this, QStringLiteral("shpCancelar")};
    plataforma::CommandButton cmdReanudar{*this, QStringLiteral("cmdReanudar")};
    plataforma::CommandButton cmdCancelar{*this, QStringLiteral("cmdCancelar")};

  protected:
    void Design() override;
    void Form_Load() override;
    void Form_QueryUnload(std::int16_t& cancel, UnloadMode mode) override;

  private:
    void Aviso(const char16_t* texto, const char16_t* título);

    // A reference member, so the form can never be pointed at a different program after it is
    // built.
    Programa& p_;
    std::int16_t Selección = 1;
    bool fReanudada = false;
    bool fDañada = false;  // the chosen record holds figures no game can have
    std::int16_t ModoAnterior = 0;
    std::int16_t TiempoAnterior = 0;
    QString NombreAnterior;
};

}  // namespace resultados
