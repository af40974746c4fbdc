/*
 * Declares the bonus screen. Its controls are members wired by the constructor, Design places
 * them, and Form_Load does the scoring. The tokens come in two control arrays: five base tokens
 * and ten bonus ones. Bonificación and Parpadeos are the state shared by Form_Load, MostrarFichas
 * and the two timers. f200 is public so that it can outlive one load of the screen.
 */
#pragma once

#include <cstdint>

#include "platform/model/ControlArray.h"
#include "platform/model/Controls.h"
#include "platform/model/Form.h"
#include "platform/model/MMControl.h"
#include "platform/model/Timer.h"

// A reference member needs only this forward declaration.
class Juego;

namespace juego {

// The bonus screen between two words: loading it scores the word just solved, shows the
// bonus as tokens and gives the pleno and 200-tiluk wildcards.
class frmPuntos : public plataforma::Form {
  public:
    explicit frmPuntos(Juego& juego);

    void cmdAceptar_Click() { Unload(); }
    void Timer1_Timer();
    void Timer2_Timer();

    bool f200 = false;  // the 200-tiluk wildcard was given in this game

    plataforma::Label Label1{*this, QStringLiteral("Label1")};
    plataforma::ControlArray<plataforma::PictureBox, 5> picPuntos{*this,
                                                                  QStringLiteral("picPuntos")};
    plataforma::Label Label2{*this, QStringLiteral("Label2")};
    plataforma::ControlArray<plataforma::PictureBox, 10> picBonifi{*this,
                                                                   QStringLiteral("picBonifi")};
    plataforma::Label Label3{*this, QStringLiteral("Label3")};
    plataforma::Label Label4{*this, QStringLiteral("Label4")};
    plataforma::Label Label5{*this, QStringLiteral("Label5")};
    plataforma::Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    plataforma::CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};
    // Both timers take the same 300, so the hidden and shown phases last equally long.
    plataforma::Timer Timer1{*this, QStringLiteral("Timer1"), 300};
    plataforma::Timer Timer2{*this, QStringLiteral("Timer2"), 300};
    plataforma::MMControl sonPleno{*this, QStringLiteral("sonPleno")};
    plataforma::MMControl sonExtra{*this, QStringLiteral("sonExtra")};
    plataforma::MMControl sonTiluk200{*this, QStringLiteral("sonTiluk200")};

  protected:
    void Design() override;
    void Form_Load() override;

  private:
    void ComodínExtra();
    void Comodín200();
    void MostrarFichas(bool visibles);

    Juego& p_;
    // Set by Form_Load from the word's score; it also decides how many bonus tokens blink.
    std::int16_t Bonificación = 0;
    // Counts completed hide-and-show cycles, from 0 up to 6.
    std::int16_t Parpadeos = 0;
    // Set when ComodínExtra announced its wildcard, so that Form_Load does not announce the pleno
    // as well.
    bool fComodínExtra = false;
};

}  // namespace juego
