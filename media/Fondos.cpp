/*
 * Shared drawing helpers for the window backgrounds: a canvas filled with one colour, a fan of
 * rays that alternate with gaps, and confetti scattered so it avoids given rectangles. Rayos and
 * Confeti both draw through the caller's QPainter. Rayos saves and restores the painter's state.
 * Confeti leaves the painter's pen cleared.
 */
#include "media/Fondos.h"

#include <cmath>

namespace medios {

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

QImage Lienzo(int ancho, int alto, const QColor& fondo) {
    // Every canvas uses premultiplied ARGB, so later transparent fills and clipping compose
    // without conversion.
    QImage i(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    i.fill(fondo);
    return i;
}

void Rayos(QPainter& p, QPointF centro, double radio, int cuantos, const QColor& color,
           const QPainterPath& recorte) {
    p.save();
    if (!recorte.isEmpty()) p.setClipPath(recorte);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // Each ray is a triangle spanning half of its angular step, so rays and gaps come out equally
    // wide: with cuantos 12 the step is 30 degrees and ray 0 covers 0 to 15 degrees.
    for (int i = 0; i < cuantos; ++i) {
        const double a0 = 2 * kPi * i / cuantos, a1 = a0 + kPi / cuantos;
        QPainterPath rayo(centro);
        rayo.lineTo(centro + QPointF(std::cos(a0), std::sin(a0)) * radio);
        rayo.lineTo(centro + QPointF(std::cos(a1), std::sin(a1)) * radio);
        rayo.closeSubpath();
        p.drawPath(rayo);
    }
    p.restore();
}

void Confeti(QPainter& p, const QRectF& zona, int cuantos, const std::vector<QRectF>& fuera,
             double margen, Azar& azar) {
    const QColor colores[] = {QColor(232, 52, 44), QColor(255, 236, 80), QColor(60, 170, 70),
                              QColor(40, 120, 220), QColor(255, 255, 255)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < cuantos; ++i) {
        // Every bit of confetti draws its place, colour and turn, so that one kept off a
        // control does not change the bits after it.
        const QPointF c(azar.Entre(zona.left(), zona.right()),
                        azar.Entre(zona.top(), zona.bottom()));
        const int color = azar.Entero(0, 4);
        const double giro = azar.Entre(0, 180);
        // Only the centre is tested, so a rotated 6 x 3 bit can still reach about 3.4 pixels (half
        // its diagonal) into the margin.
        bool libre = true;
        for (const QRectF& r : fuera)
            libre = libre && !r.adjusted(-margen, -margen, margen, margen).contains(c);
        if (!libre) continue;
        p.save();
        p.translate(c);
        p.rotate(giro);
        p.setBrush(colores[color]);
        p.drawRoundedRect(QRectF(-3, -1.5, 6, 3), 1, 1);
        p.restore();
    }
}

}  // namespace medios
