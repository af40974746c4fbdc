#pragma once

#include <QImage>

namespace medios {

// The art of the results: the congratulations screen, the diploma, the honour board, the
// last-games list, and the name dialog.

// The congratulations screen's glow (580 x 480): a gold plaque under the ring of stars, on
// rays of light. Its stars (48 x 46) stand on the plaque's gold.
QImage Enhorabuena();
QImage EnhorabuenaEstrella();

// A small standing Tiluk on a card (37 x 60), on the board, the list, the congratulations
// screen and the diploma's margins.
QImage TilukPequeno();

// The diploma on parchment (703 x 437), with its wording and blanks where the name, mode,
// tiluks, plenos and date are written; `plural` says "han acertado".
QImage Diploma(bool plural);

// The curtain in front of the diploma (360 x 438), blue above and red below, with folds.
QImage Cortina();

// The diploma window's background (800 x 600).
QImage DiplomaFondo();

// The honour board's background (737 x 603) and the last-games list's (765 x 626).
QImage CuadroFondo();
QImage UltimasFondo();

// The name dialog's background (325 x 117).
QImage NombreFondo();

}  // namespace medios
