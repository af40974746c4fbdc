#pragma once

#include "platform/model/Controls.h"
#include "platform/model/Form.h"

class Juego;

namespace juego {

// The splash: the first thing the player sees. A click or a key shows the main window;
// "Salir", Esc and the close box end the program.
class frmPresenta : public plataforma::Form {
  public:
    explicit frmPresenta(Juego& juego);

    void Form_Click() override;
    void Picture1_Click() { Form_Click(); }
    void Picture2_Click() { Form_Click(); }
    void Picture3_Click() { Form_Click(); }
    void Picture4_Click() { Form_Click(); }
    void cmdSalir_Click();
    // Writes the probe file "Vel.dat": a folder that cannot be written shows the error.
    void EscribirVel();

    bool fMostrarPrincipal = false;

    plataforma::PictureBox Picture1{*this, QStringLiteral("Picture1")};
    plataforma::PictureBox Picture2{*this, QStringLiteral("Picture2")};
    plataforma::PictureBox Picture3{*this, QStringLiteral("Picture3")};
    plataforma::PictureBox Picture4{*this, QStringLiteral("Picture4")};
    plataforma::CommandButton cmdSalir{*this, QStringLiteral("cmdSalir")};

  protected:
    void Design() override;
    void Form_Load() override;
    void Form_KeyPress(std::int16_t& keyAscii) override;
    void Form_QueryUnload(std::int16_t& cancel, UnloadMode mode) override;

  private:
    void MostrarPrincipal();

    Juego& p_;
};

}  // namespace juego
