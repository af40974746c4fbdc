/*
 * Draws the small mood marks on a caller's QPainter. Each function saves the painter, turns on
 * antialiasing, draws a path or a line in the caller's coordinates, and restores it, so the
 * caller's pen, brush and transform come back unchanged. Lapiz gives all outlines round caps and
 * joins. kGris colours the motion marks: Raya, Arco and Temblor.
 */
#include "media/Adornos.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace medios {

namespace {

constexpr double kPi = 3.14159265358979323846;

QPen Lapiz(const QColor& c, double ancho) {
    return QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

const QColor kGris(120, 120, 130);

}  // namespace

void Sombra(QPainter& p, QPointF centro, double rx, double ry) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // The gradient is round with radius rx. The scale below squeezes it to ry, so rx=20 and ry=5
    // give a scale of 0.25 and a 40 by 10 shadow.
    QRadialGradient g(centro, rx);
    g.setColorAt(0.0, QColor(0, 0, 0, 70));
    g.setColorAt(0.7, QColor(0, 0, 0, 40));
    g.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // Translating before and after the scale keeps centro fixed, so the squeeze does not move the
    // shadow.
    p.translate(centro);
    p.scale(1.0, ry / rx);
    p.translate(-centro);
    p.drawEllipse(centro, rx, rx);
    p.restore();
}

void Gota(QPainter& p, QPointF punta, double t, double angulo) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(punta);
    // The rotation turns about the tip, because the path starts at the origin (the tip) and hangs
    // down to 1.3 t.
    p.rotate(angulo);
    QPainterPath g(QPointF(0, 0));
    g.cubicTo(QPointF(t * 0.2, t * 0.5), QPointF(t * 0.55, t * 0.8), QPointF(0, t * 1.3));
    g.cubicTo(QPointF(-t * 0.55, t * 0.8), QPointF(-t * 0.2, t * 0.5), QPointF(0, 0));
    p.setPen(Lapiz(QColor(40, 110, 190), 1.4));
    p.setBrush(QColor(150, 210, 255));
    p.drawPath(g);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // A small white highlight on the left of the drop.
    p.drawEllipse(QPointF(-t * 0.12, t * 0.85), t * 0.1, t * 0.16);
    p.restore();
}

void Vapor(QPainter& p, QPointF c, double t) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath nube;
    nube.addEllipse(c + QPointF(-t * 0.45, t * 0.1), t * 0.45, t * 0.4);
    nube.addEllipse(c + QPointF(t * 0.05, -t * 0.2), t * 0.5, t * 0.48);
    nube.addEllipse(c + QPointF(t * 0.5, t * 0.12), t * 0.42, t * 0.38);
    nube.setFillRule(Qt::WindingFill);
    // WindingFill counts the overlaps as inside, and simplified merges the three ellipses into one
    // outline, so the pen draws no seams inside the cloud.
    nube = nube.simplified();
    p.setPen(Lapiz(QColor(130, 134, 150), 1.5));
    p.setBrush(QColor(228, 232, 242));
    p.drawPath(nube);
    p.restore();
}

void Estrella(QPainter& p, QPointF c, double r, const QColor& color, double giro) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath e;
    for (int i = 0; i < 10; ++i) {
        const double radio = i % 2 == 0 ? r : r * 0.45;
        // Ten points, 36° apart, alternate between r and 0.45 r. The start at giro-90 puts the
        // first tip straight up when giro is 0, since y grows downward.
        const double a = (giro - 90 + i * 36) * kPi / 180;
        const QPointF q = c + QPointF(radio * std::cos(a), radio * std::sin(a));
        if (i == 0)
            e.moveTo(q);
        else
            e.lineTo(q);
    }
    e.closeSubpath();
    p.setPen(Lapiz(color.darker(170), 1.3));
    p.setBrush(color);
    p.drawPath(e);
    p.restore();
}

void Destello(QPainter& p, QPointF c, double r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath d(c + QPointF(0, -r));
    // Each curve's control point sits at the centre, which bends the four sides inward into a
    // sparkle.
    d.quadTo(c, c + QPointF(r, 0));
    d.quadTo(c, c + QPointF(0, r));
    d.quadTo(c, c + QPointF(-r, 0));
    d.quadTo(c, c + QPointF(0, -r));
    p.setPen(Lapiz(QColor(230, 160, 0), 1.0));
    p.setBrush(QColor(255, 236, 110));
    p.drawPath(d);
    p.restore();
}

void Polvo(QPainter& p, QPointF c, double t) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath nube;
    // Each row gives x offset, y offset and radius as fractions of t; the ellipses are 0.8 as tall
    // as they are wide.
    const double bolas[][3] = {{-0.75, 0.1, 0.32}, {-0.35, -0.15, 0.42}, {0.1, -0.25, 0.46},
                               {0.55, -0.1, 0.4},  {0.85, 0.12, 0.3},    {0.0, 0.1, 0.45}};
    for (const auto& b : bolas)
        nube.addEllipse(c + QPointF(b[0] * t, b[1] * t), b[2] * t, b[2] * t * 0.8);
    nube.setFillRule(Qt::WindingFill);
    nube = nube.simplified();
    p.setPen(Lapiz(QColor(170, 150, 120), 1.4));
    p.setBrush(QColor(236, 226, 204));
    p.drawPath(nube);
    p.restore();
}

void Raya(QPainter& p, QPointF a, QPointF b, double grosor) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Lapiz(kGris, grosor));
    p.drawLine(a, b);
    p.restore();
}

void Arco(QPainter& p, QPointF c, double r, double desde, double hasta) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Lapiz(kGris, 1.8));
    p.setBrush(Qt::NoBrush);
    const QRectF caja(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // drawArc works in sixteenths of a degree, counter-clockwise. The negation turns that
    // clockwise: desde 0 and hasta 90 give start 0 and span -1440, a quarter circle from the right
    // going down.
    p.drawArc(caja, static_cast<int>(-desde * 16), static_cast<int>(-(hasta - desde) * 16));
    p.restore();
}

void Temblor(QPainter& p, QPointF c, double sep, double alto) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Lapiz(kGris, 1.8));
    p.setBrush(Qt::NoBrush);
    for (double lado : {-1.0, 1.0}) {
        for (int i = 0; i < 2; ++i) {
            // Two brackets per side, at sep and sep+5; lado mirrors the left side, and the curve's
            // control point bulges 3.5 outward.
            const double x = c.x() + lado * (sep + i * 5);
            QPainterPath v(QPointF(x, c.y() - alto / 2));
            v.quadTo(QPointF(x + lado * 3.5, c.y()), QPointF(x, c.y() + alto / 2));
            p.drawPath(v);
        }
    }
    p.restore();
}

}  // namespace medios
