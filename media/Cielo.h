#pragma once

#include <QColor>

namespace medios {

// The calm sky of the main window, above the ledge and beside the precipice, wherever Tiluk
// stands or falls. His frames are bitmaps with no transparency, so they are painted on this
// very colour, and so is every stage that shows them.
inline const QColor kCielo(214, 235, 250);

}  // namespace medios
