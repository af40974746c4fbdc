#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include "media/Azar.h"

namespace medios {

// Building blocks of the scenery: skies, ridges, clouds, trees, rock and mist.

// Smooth one-dimensional noise in [-1, 1], the same for the same seed.
class Ruido {
  public:
    explicit Ruido(std::uint64_t semilla);
    double En(double x) const;

  private:
    double valores_[256];
};

// A vertical gradient through the given colours, evenly spaced, over `zona`.
void Degradado(QPainter& p, const QRectF& zona, std::initializer_list<QColor> colores);

// The silhouette of a ridge: its top line follows noise around `altura` (a row) with the
// given amplitude and roughness; closed down to `fondo`.
QPainterPath Cresta(double ancho, double altura, double amplitud, double escala, double fondo,
                    std::uint64_t semilla, int octavas = 4);

void Sol(QPainter& p, QPointF centro, double radio, const QColor& color, const QColor& halo);
void Luna(QPainter& p, QPointF centro, double radio);
void Estrellas(QPainter& p, const QRectF& zona, int cuantas, Azar& azar);
void Nube(QPainter& p, QPointF centro, double ancho, const QColor& luz, const QColor& sombra,
          Azar& azar);
void Pino(QPainter& p, QPointF base, double alto, const QColor& color);
void Arbol(QPainter& p, QPointF base, double alto, const QColor& copa);
void Cactus(QPainter& p, QPointF base, double alto, const QColor& color);
void Pajaro(QPainter& p, QPointF centro, double tamano, const QColor& color);
void Flores(QPainter& p, const QRectF& zona, int cuantas, Azar& azar);
// Soft, light mist over `zona`, strongest in its middle: where the status line is read.
void Neblina(QPainter& p, const QRectF& zona, const QColor& color, double opacidad);
// Fills `forma` as rock: a lit-to-shaded gradient, strata and cracks.
void Roca(QPainter& p, const QPainterPath& forma, const QColor& luz, const QColor& sombra,
          Azar& azar, bool estratos);
// Grass tufts along the top edge of a shape, between x0 and x1, following `borde`.
void Hierba(QPainter& p, const QPainterPath& borde, double x0, double x1, const QColor& color,
            Azar& azar);
// Ripples on water.
void Ondas(QPainter& p, const QRectF& zona, int cuantas, const QColor& color, Azar& azar);

}  // namespace medios
