#pragma once

#include <QString>
#include <cstdint>

#include "platform/model/ControlArray.h"
#include "platform/model/Controls.h"
#include "platform/model/Form.h"
#include "platform/model/MMControl.h"
#include "platform/model/Timer.h"
#include "results/Cuadros.h"

class Programa;

namespace resultados {

// The congratulations of a won game: stars blink around "¡ENHORABUENA!" until it closes.
// Closing it, by any road, ranks the result into its mode's honour board, then shows the
// diploma and the board.
class frmFecha : public plataforma::Form, private CuentasCuadros {
  public:
    explicit frmFecha(Programa& programa);

    void cmdAceptar_Click() { Unload(); }
    void tmrTimer1_Timer();
    void tmrTimer2_Timer();

    QString FechaCua;  // the date of the win, "d-m-yyyy", read by the diploma

    // Controls, back to front.
    plataforma::Shape Shape1{*this, QStringLiteral("Shape1")};
    plataforma::Label Label1{*this, QStringLiteral("Label1")};
    plataforma::Label Label3{*this, QStringLiteral("Label3")};
    plataforma::Label Label4{*this, QStringLiteral("Label4")};
    plataforma::TextBox txtFecha{*this, QStringLiteral("txtFecha")};
    plataforma::Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    plataforma::CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};
    plataforma::ControlArray<plataforma::PictureBox, 18> picEstrella{*this,
                                                                     QStringLiteral("picEstrella")};
    plataforma::PictureBox Picture1{*this, QStringLiteral("Picture1")};
    plataforma::PictureBox Picture2{*this, QStringLiteral("Picture2")};
    plataforma::PictureBox Picture3{*this, QStringLiteral("Picture3")};
    plataforma::PictureBox Picture4{*this, QStringLiteral("Picture4")};

    plataforma::Timer tmrTimer1{*this, QStringLiteral("tmrTimer1"), 300};
    plataforma::Timer tmrTimer2{*this, QStringLiteral("tmrTimer2"), 300};
    plataforma::MMControl sonConseguido{*this, QStringLiteral("sonConseguido")};

  protected:
    void Design() override;
    void Form_Load() override;
    void Form_QueryUnload(std::int16_t& cancel, UnloadMode mode) override;

  private:
    void MostrarEstrellas(bool visibles);
    // Ranks the won game into the board of the mode's row.
    void InsertarEnCuadro(const FilaCuadro& fila);

    Programa& p_;
    QString TiempoCua;
    std::int16_t puntosCua = 0;
    std::int16_t Posición = 0;
};

}  // namespace resultados
