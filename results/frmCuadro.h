/*
 * Declares the honour-board form for `Tiluk.ModoHonor`, a Form that also inherits CuentasCuadros.
 * Its controls are members built against the form itself, each under its own name, and five
 * ten-label arrays hold the board's rows. All of its work goes through the Programa reference it
 * is built with.
 */
#pragma once

#include <cstdint>

#include "platform/model/ControlArray.h"
#include "platform/model/Controls.h"
#include "platform/model/Form.h"
#include "results/Cuadros.h"

// Only a reference to Programa is held here, so a forward declaration is enough for this header.
class Programa;

namespace resultados {

using plataforma::CommandButton;
using plataforma::ControlArray;
using plataforma::Label;
using plataforma::PictureBox;
using plataforma::Shape;

// The honour board of `Tiluk.ModoHonor`: its title, its mode and a row for each place,
// best first. A full board can be reset; any board can be printed.
class frmCuadro : public plataforma::Form, public CuentasCuadros {
  public:
    // Keeps a reference to the program, which must outlive the form.
    explicit frmCuadro(Programa& programa);

    // Accepting only closes the board; nothing on it is saved by this button.
    void cmdAceptar_Click() { Unload(); }
    void cmdRestablecer_Click();
    void cmdImprimir_Click();

    std::int16_t Fila = 0;
    std::int16_t TopBotones = 0;
    std::int16_t AltoVentana = 0;  // the whole window, title bar and border included

    // Controls, back to front.
    Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    Shape shpRestablecer{*this, QStringLiteral("shpRestablecer")};
    Shape shpImprimir{*this, QStringLiteral("shpImprimir")};
    Label Label1{*this, QStringLiteral("Label1")};
    Label Label2{*this, QStringLiteral("Label2")};
    Label Label3{*this, QStringLiteral("Label3")};
    Label Label4{*this, QStringLiteral("Label4")};
    Label Label5{*this, QStringLiteral("Label5")};
    Label Label6{*this, QStringLiteral("Label6")};
    Label Label7{*this, QStringLiteral("Label7")};
    // Each array has ten slots, indexed from 1 as with the other control arrays of these forms, so
    // a board can show at most ten places.
    ControlArray<Label, 10> lblTiluks{*this, QStringLiteral("lblTiluks")};
    ControlArray<Label, 10> lblNombre{*this, QStringLiteral("lblNombre")};
    ControlArray<Label, 10> lblPlenos{*this, QStringLiteral("lblPlenos")};
    ControlArray<Label, 10> lblTiempo{*this, QStringLiteral("lblTiempo")};
    ControlArray<Label, 10> lblFecha{*this, QStringLiteral("lblFecha")};
    PictureBox Picture1{*this, QStringLiteral("Picture1")};
    PictureBox Picture2{*this, QStringLiteral("Picture2")};
    CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};
    CommandButton cmdRestablecer{*this, QStringLiteral("cmdRestablecer")};
    CommandButton cmdImprimir{*this, QStringLiteral("cmdImprimir")};

  protected:
    void Design() override;
    void Form_Load() override;

  private:
    void AñadirFila();
    void CargarCuadro(const FilaCuadro& fila);
    void Restablecer(const FilaCuadro& fila);

    // Reached by every handler for the game state and the other forms.
    Programa& p_;
};

}  // namespace resultados
