#pragma once

#include <cstdint>

#include "platform/model/ControlArray.h"
#include "platform/model/Controls.h"
#include "platform/model/Form.h"

class Juego;

namespace juego {

// The about screen: five letter tiles that a click steps through six words of the game, a
// few words about the game, and an advert that opens the dictionary's page.
class frmAcerca : public plataforma::Form {
  public:
    explicit frmAcerca(Juego& juego);

    void Label9_Click() { PasarFicha(0); }
    void Label10_Click() { PasarFicha(1); }
    void Label11_Click() { PasarFicha(2); }
    void Label12_Click() { PasarFicha(3); }
    void Label13_Click() { PasarFicha(4); }
    // The key click, on the main window's sound control, with sound on or off.
    void SonarTecla();
    void picPubli1_Click();
    void cmdAceptar_Click() { Unload(); }

    // One counter a tile, Label9 to Label13: the word, 1 to 6, whose letter the tile shows.
    std::int16_t Contador9 = 1;
    std::int16_t Contador10 = 1;
    std::int16_t Contador11 = 1;
    std::int16_t Contador12 = 1;
    std::int16_t Contador13 = 1;

    plataforma::ControlArray<plataforma::PictureBox, 8> picAcerca{*this,
                                                                  QStringLiteral("picAcerca")};
    plataforma::Line Line1{*this, QStringLiteral("Line1")};
    plataforma::Label Label1{*this, QStringLiteral("Label1")};
    plataforma::Label Label2{*this, QStringLiteral("Label2")};
    plataforma::Label Label3{*this, QStringLiteral("Label3")};
    plataforma::Label Label4{*this, QStringLiteral("Label4")};
    plataforma::Label Label5{*this, QStringLiteral("Label5")};
    plataforma::Label Label6{*this, QStringLiteral("Label6")};
    plataforma::Shape Shape1{*this, QStringLiteral("Shape1")};
    plataforma::Shape Shape2{*this, QStringLiteral("Shape2")};
    plataforma::Shape Shape3{*this, QStringLiteral("Shape3")};
    plataforma::Shape Shape4{*this, QStringLiteral("Shape4")};
    plataforma::Shape Shape5{*this, QStringLiteral("Shape5")};
    plataforma::Label Label9{*this, QStringLiteral("Label9")};
    plataforma::Label Label10{*this, QStringLiteral("Label10")};
    plataforma::Label Label11{*this, QStringLiteral("Label11")};
    plataforma::Label Label12{*this, QStringLiteral("Label12")};
    plataforma::Label Label13{*this, QStringLiteral("Label13")};
    plataforma::Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    plataforma::CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};
    plataforma::Label Label14{*this, QStringLiteral("Label14")};
    plataforma::PictureBox picPubli1{*this, QStringLiteral("picPubli1")};

  protected:
    void Design() override;
    void Form_Load() override;

  private:
    // Steps tile i (0 for Label9): its counter goes round 1 to 6, it shows that word's letter,
    // and the key clicks.
    void PasarFicha(int i);
    plataforma::Label& FichaLetra(int i);
    std::int16_t& ContadorDe(int i);
    plataforma::Shape& FondoLetra(int i);

    Juego& p_;
};

}  // namespace juego
