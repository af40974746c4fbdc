#pragma once

#include <QPainter>
#include <QRectF>

namespace medios {

// The game's name, T I L U K, in chunky hand-made letters that hop up and down; drawn to fill
// `caja` (about four times as wide as high), with no font needed.
void RotuloTiluk(QPainter& p, const QRectF& caja);

}  // namespace medios
