#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace medios {

// The little cartoon marks drawn around Tiluk: they tell the mood of a frame.

void Sombra(QPainter& p, QPointF centro, double rx, double ry = 5.0);
void Gota(QPainter& p, QPointF punta, double tamano, double angulo = 0);  // sweat or a tear
void Vapor(QPainter& p, QPointF centro, double tamano);                   // a puff of steam
void Estrella(QPainter& p, QPointF centro, double radio, const QColor& color, double giro = 0);
void Destello(QPainter& p, QPointF centro, double radio);  // a four-pointed sparkle
void Polvo(QPainter& p, QPointF centro, double tamano);    // a dust cloud
// Short strokes of movement, each from a to b.
void Raya(QPainter& p, QPointF a, QPointF b, double grosor = 2.0);
// An arc of movement around `centro`, from `desde` to `hasta` degrees (0 = right, clockwise).
void Arco(QPainter& p, QPointF centro, double radio, double desde, double hasta);
// Trembling marks: two little brackets on either side of a point.
void Temblor(QPainter& p, QPointF centro, double separacion, double alto);

}  // namespace medios
