#pragma once

#include <QString>

#include "platform/model/Controls.h"
#include "platform/model/Form.h"

// The layout pieces that the results' windows share.

namespace resultados {

// A window's height on the screen, title bar and border included, less its client area.
inline constexpr int kMarcoVentana = 405;

// Sets the whole window's height, title bar and border included.
void AltoExterior(plataforma::Form& f, int alto);

// A green button in Arial 9 bold on its green rounded frame, which stands 90 twips to the
// left of the button and 60 above it, and is 180 wider and 120 higher.
void BotónVerde(plataforma::CommandButton& b, plataforma::Shape& marco, const QString& caption,
                int left, int top, int width);

// A cell of the board or the list: Arial 12 bold on the tooltip colour, bordered, centred,
// 375 high, empty and hidden until its row is added.
void Celda(plataforma::Label& l, int left, int top, int width);

// A column header: Arial 9.75 bold, white on dark blue, centred, at Top 1650, 285 high.
void Cabecera(plataforma::Label& l, int left, int width, const QString& caption);

}  // namespace resultados
