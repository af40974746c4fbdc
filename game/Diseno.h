#pragma once

#include <QString>

#include "platform/model/Controls.h"
#include "platform/model/Form.h"

// Small helpers that set the design layout of the game's windows.

namespace juego {

inline constexpr plataforma::Color kVerde = 0x3CB043;
inline constexpr plataforma::Color kVerdeMarco = 0x1E7B32;
inline constexpr plataforma::Color kVerdeVivo = 0x00FF00;
inline constexpr plataforma::Color kVerdeBotón = 0x00C000;
inline constexpr plataforma::Color kAzulOscuro = 0x0000C0;
inline constexpr plataforma::Color kNaranjaClaro = 0xFFC080;
inline constexpr plataforma::Color kRojoOscuro = 0xC00000;
// The pale yellow of tooltips, behind the on-screen keyboard.
inline constexpr plataforma::Color kAmarilloAviso = 0xFFFFE1;

void Rótulo(plataforma::Label& l, int left, int top, int width, int height, const QString& caption,
            const plataforma::Font& font, plataforma::Color fore, plataforma::Color back,
            plataforma::Alignment align = plataforma::Alignment::Left);

// An empty frame: a shape's outline only.
void Marco(plataforma::Shape& s, int left, int top, int width, int height,
           plataforma::Shape::Form outline, plataforma::Color border, int borderWidth);

// A green button of the main window, in bold Arial.
void Boton(plataforma::CommandButton& b, int left, int top, int width, int height,
           const QString& caption);

// A token of the bonus screen and the splash: the small picture, 615 x 960.
void Ficha(plataforma::PictureBox& p, int left, int top, bool visible);

// The small picture of the rules page and the about screen, 615 x 960: Tiluk wondering.
void FichaAyuda(plataforma::PictureBox& p, int left, int top);

// A green button in Arial 9 bold on its green rounded frame, which stands 90 twips to the
// left of the button and 60 above it, and is 180 wider and 120 higher.
void BotónVerde(plataforma::CommandButton& b, plataforma::Shape& marco, const QString& caption,
                int left, int top, int width);

// The green "ACEPTAR" button of the dialogs, default and cancel at once, on its rounded frame.
void BotónAceptar(plataforma::CommandButton& b, plataforma::Shape& marco, int left, int top);

}  // namespace juego
