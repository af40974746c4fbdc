#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "game/Diseno.h"
#include "platform/model/ControlArray.h"
#include "platform/model/Controls.h"
#include "platform/model/Form.h"

// The layout steps that the results' windows share.

namespace resultados {

// A window's height on the screen, title bar and border included, less its client area.
inline constexpr int kMarcoVentana = 405;

// Sets the whole window's height, title bar and border included.
void AltoExterior(plataforma::Form& f, int alto);

using juego::BotónAceptar;
using juego::BotónVerde;

// A column of the board or the list: a cell for each of its ten rows.
using Columna = plataforma::ControlArray<plataforma::Label, 10>;

// The column's cells, one under another from Top 2040, a row every 510 twips: Arial 12 bold
// on the tooltip colour, bordered, centred, 375 high, empty and hidden until their row is
// added.
void Celdas(Columna& celdas, int left, int width);

// Hides every row of the columns: the board or the list starts empty.
void EsconderFilas(std::initializer_list<Columna*> columnas);

// A column header: Arial 9.75 bold, white on dark blue, centred, at Top 1650, 285 high.
void Cabecera(plataforma::Label& l, int left, int width, const QString& caption);

// A small standing Tiluk on his card, 555 x 900.
void Figura(plataforma::PictureBox& p, int left, int top);

// A button under the rows with its green frame.
using BotónConMarco = std::pair<plataforma::CommandButton*, plataforma::Shape*>;

// Puts each frame at `arriba` and its button 60 below it.
void ColocarBotones(int arriba, std::initializer_list<BotónConMarco> botones);

// A row more on the board or the list: the buttons go 510 twips lower, the window grows as
// much, and the row's cells show.
void AñadirFila(plataforma::Form& f, std::int16_t& topBotones, std::int16_t& altoVentana,
                std::initializer_list<BotónConMarco> botones,
                std::initializer_list<plataforma::Label*> celdas);

}  // namespace resultados
