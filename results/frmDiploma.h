#pragma once

#include <cstdint>

#include "platform/model/Controls.h"
#include "platform/model/Form.h"
#include "platform/model/MMControl.h"

class Programa;

namespace resultados {

using plataforma::CommandButton;
using plataforma::PictureBox;
using plataforma::Shape;
using plataforma::TextBox;

// The diploma of a won game, behind two curtains that the arrow keys draw apart. It can be
// printed three times; the third print closes it.
class frmDiploma : public plataforma::Form {
  public:
    explicit frmDiploma(Programa& programa);

    void cmdAceptar_Click() { Unload(); }
    void cmdImprimir_Click();

    // The width of each curtain (5400 closed), the Left of the right curtain (5830 closed),
    // and the prints made since the diploma opened.
    std::int16_t AnchoCortina = 5400;
    std::int16_t PosCortina = 5830;
    std::int16_t Impresiones = 0;

    // Controls, back to front.
    Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    Shape shpImprimir{*this, QStringLiteral("shpImprimir")};
    PictureBox picDiploma2{*this, QStringLiteral("picDiploma2")};
    PictureBox picDiploma1{*this, QStringLiteral("picDiploma1")};
    TextBox Text5{*this, QStringLiteral("Text5")};
    TextBox Text4{*this, QStringLiteral("Text4")};
    TextBox Text3{*this, QStringLiteral("Text3")};
    TextBox Text2{*this, QStringLiteral("Text2")};
    TextBox Text1{*this, QStringLiteral("Text1")};
    PictureBox Picture7{*this, QStringLiteral("Picture7")};
    PictureBox Picture6{*this, QStringLiteral("Picture6")};
    PictureBox Picture5{*this, QStringLiteral("Picture5")};
    PictureBox Picture4{*this, QStringLiteral("Picture4")};
    PictureBox Picture2{*this, QStringLiteral("Picture2")};
    PictureBox Picture3{*this, QStringLiteral("Picture3")};
    TextBox Text6{*this, QStringLiteral("Text6")};
    CommandButton cmdImprimir{*this, QStringLiteral("cmdImprimir")};
    CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};

    plataforma::MMControl sonDiploma{*this, QStringLiteral("sonDiploma")};

  protected:
    void Design() override;
    void Form_Load() override;
    void Form_KeyDown(std::int16_t& keyCode, std::int16_t shift) override;
    void Form_QueryUnload(std::int16_t& cancel, UnloadMode mode) override;

  private:
    void PonerCortinas();

    Programa& p_;
};

}  // namespace resultados
