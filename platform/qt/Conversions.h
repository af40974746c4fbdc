#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>

#include "platform/model/Color.h"
#include "platform/model/Control.h"
#include "platform/model/Controls.h"

namespace plataforma {

// From the model's units to the screen's: twips to pixels (15 a pixel), 0xRRGGBB colours,
// and the layout's fonts to the metric twins installed here.

// One coordinate; each edge of a box is rounded on its own, so boxes that touch in twips
// still touch on the screen.
int Pixels(int twips);
QRect PixelRect(int left, int top, int width, int height);

QColor ToQColor(Color c);

// A text's alignment across its box, with the given alignment up and down.
Qt::Alignment ToQtAlignment(Alignment a, Qt::Alignment vertical);

// "MS Sans Serif" and "Arial" become Liberation Sans, "Courier New" Liberation Mono, "Times
// New Roman" Liberation Serif; the size in points becomes pixels at 96 dpi (points * 4 / 3).
QString FontFamily(const QString& name);
QFont ToQFont(const Font& font);

// The picture of a source: a file of the game folder (Tiluk's poses, read once and kept, as
// they change every few hundred milliseconds) or compiled-in art (":/art/...", read on each
// call and kept by nobody, so a window's art goes with the window). Null when unreadable.
QPixmap ToQPixmap(const QString& source);

}  // namespace plataforma
