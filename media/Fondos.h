#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

#include "media/Azar.h"

namespace medios {

// What the backgrounds of the game's windows share.

// The light orange of the game's dialogs, and the ink of every outline.
inline const QColor kNaranja(255, 192, 128);
inline const QColor kTinta(58, 34, 22);

// A blank picture filled with `fondo`.
QImage Lienzo(int ancho, int alto, const QColor& fondo);

// `cuantos` rays from `centro` in `color`, alternating with the ground; kept inside
// `recorte` when one is given.
void Rayos(QPainter& p, QPointF centro, double radio, int cuantos, const QColor& color,
           const QPainterPath& recorte = {});

// Confetti over an area, kept `margen` pixels off the rectangles where controls or opaque
// pictures will stand.
void Confeti(QPainter& p, const QRectF& zona, int cuantos, const std::vector<QRectF>& fuera,
             double margen, Azar& azar);

}  // namespace medios
