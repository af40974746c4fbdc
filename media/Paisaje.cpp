/*
 * Qt painting helpers for landscape pictures. Ruido gives smooth one-dimensional value noise,
 * which Cresta sums into the outline of a ridge; the other functions paint sky gradients, sun and
 * moon, stars, clouds, trees, cacti, birds, flowers, mist, rock, grass and ripples onto a
 * QPainter. Random choices come from an Azar passed by reference, so each call uses up draws and
 * the call order shapes the scene that follows. Except for Neblina, the functions leave the pen
 * and brush as they set them.
 */
#include "media/Paisaje.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace medios {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Round caps and joins, so short strokes and jagged paths have no square ends.
QPen Lapiz(const QColor& c, double ancho) {
    return QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Per-channel linear blend including alpha: t = 0 gives a and t = 1 gives b. This code does not
// clamp t.
QColor Mezcla(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// The y of a path's top edge at x (the first crossing from above), by sampling.
double ArribaEn(const QPainterPath& borde, double x, double desde, double hasta) {
    // Steps down one pixel at a time and returns hasta when no sample is inside; callers treat
    // that as a miss.
    for (double y = desde; y < hasta; y += 1.0)
        if (borde.contains(QPointF(x, y))) return y;
    return hasta;
}

}  // namespace

Ruido::Ruido(std::uint64_t semilla) {
    // Fills every entry of valores_ from the seed, so equal seeds give equal noise.
    Azar azar(semilla);
    for (double& v : valores_) v = azar.Entre(-1.0, 1.0);
}

// Cosine-eased blend of the two table entries around x. The index wraps through & 255, which also
// holds for negative x. At x = 2.5, s = 0.5 gives the average of entries 2 and 3; at a whole x it
// gives the entry itself.
double Ruido::En(double x) const {
    const double piso = std::floor(x);
    const int i = static_cast<int>(piso) & 255;
    const double t = x - piso;
    const double s = (1 - std::cos(t * kPi)) / 2;
    return valores_[i] * (1 - s) + valores_[(i + 1) & 255] * s;
}

void Degradado(QPainter& p, const QRectF& zona, std::initializer_list<QColor> colores) {
    QLinearGradient g(zona.topLeft(), zona.bottomLeft());
    // Stops are spaced evenly from top to bottom: three colours land at 0, 0.5 and 1, and a single
    // colour fills solid.
    const int n = static_cast<int>(colores.size());
    int i = 0;
    for (const QColor& c : colores)
        g.setColorAt(n == 1 ? 0.0 : static_cast<double>(i++) / (n - 1), c);
    p.fillRect(zona, g);
}

// A closed shape whose top edge is sampled every 2 px, running 2 px past both sides so that no gap
// shows at the edges. The bottom edge lies at fondo. Each octave has half the weight and 2.1 times
// the frequency, offset by 37 to read a different part of the table. Dividing by the total weight
// keeps v within [-1, 1], so the edge stays within amplitud of altura, and positive noise raises
// it.
QPainterPath Cresta(double ancho, double altura, double amplitud, double escala, double fondo,
                    std::uint64_t semilla, int octavas) {
    Ruido ruido(semilla);
    QPainterPath c(QPointF(-2, fondo));
    for (double x = -2; x <= ancho + 2; x += 2) {
        double v = 0, peso = 1, frecuencia = 1.0 / escala, total = 0;
        for (int o = 0; o < octavas; ++o) {
            v += ruido.En(x * frecuencia + o * 37.0) * peso;
            total += peso;
            peso *= 0.5;
            frecuencia *= 2.1;
        }
        c.lineTo(x, altura - amplitud * v / total);
    }
    c.lineTo(ancho + 2, fondo);
    c.closeSubpath();
    return c;
}

void Sol(QPainter& p, QPointF c, double r, const QColor& color, const QColor& halo) {
    // The halo reaches 3.2 radii: full colour to 30%, then it fades to transparent.
    QRadialGradient g(c, r * 3.2);
    QColor borde = halo;
    borde.setAlpha(0);
    g.setColorAt(0.0, halo);
    g.setColorAt(0.3, halo);
    g.setColorAt(1.0, borde);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 3.2, r * 3.2);
    p.setBrush(color);
    p.drawEllipse(c, r, r);
}

void Luna(QPainter& p, QPointF c, double r) {
    // A pale Sol, then three darker patches placed at fractions of r.
    Sol(p, c, r, QColor(255, 252, 230), QColor(255, 255, 240, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 226, 200));
    p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.2), r * 0.22, r * 0.2);
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.3), r * 0.15, r * 0.14);
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.35), r * 0.1, r * 0.1);
}

void Estrellas(QPainter& p, const QRectF& zona, int cuantas, Azar& azar) {
    p.setPen(Qt::NoPen);
    for (int i = 0; i < cuantas; ++i) {
        const QPointF c(azar.Entre(zona.left(), zona.right()),
                        azar.Entre(zona.top(), zona.bottom()));
        const double r = azar.Entre(0.5, 1.4);
        p.setBrush(QColor(255, 255, 230, azar.Entero(150, 255)));
        p.drawEllipse(c, r, r);
        if (r > 1.25) {
            p.setPen(Lapiz(QColor(255, 255, 230, 160), 0.7));
            p.drawLine(c + QPointF(-3.5, 0), c + QPointF(3.5, 0));
            p.drawLine(c + QPointF(0, -3.5), c + QPointF(0, 3.5));
            p.setPen(Qt::NoPen);
        }
    }
}

void Nube(QPainter& p, QPointF c, double ancho, const QColor& luz, const QColor& sombra,
          Azar& azar) {
    QPainterPath nube;
    nube.setFillRule(Qt::WindingFill);
    // The balls are spread across the width. Their radius peaks in the middle: with five balls, t
    // runs -0.4 to 0.4 and the factor goes from 0.184 at the ends to 0.28 at the centre.
    const int bolas = 5 + azar.Entero(0, 2);
    for (int i = 0; i < bolas; ++i) {
        const double t = (i + 0.5) / bolas - 0.5;
        const double r = ancho * (0.16 + 0.12 * (1 - std::fabs(t) * 2)) * azar.Entre(0.85, 1.15);
        nube.addEllipse(c + QPointF(t * ancho * 0.78, -r * 0.45 + ancho * 0.04), r, r * 0.85);
    }
    nube.addRoundedRect(
        QRectF(c.x() - ancho * 0.45, c.y() - ancho * 0.05, ancho * 0.9, ancho * 0.14), ancho * 0.07,
        ancho * 0.07);
    // Merges the balls and the flat base into one outline so the gradient shades them as one. The
    // colour stays light to 60% and then shades.
    nube = nube.simplified();
    const QRectF caja = nube.boundingRect();
    QLinearGradient g(caja.topLeft(), caja.bottomLeft());
    g.setColorAt(0.0, luz);
    g.setColorAt(0.6, luz);
    g.setColorAt(1.0, sombra);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(nube);
}

void Pino(QPainter& p, QPointF base, double alto, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color.darker(160));
    p.drawRect(QRectF(base.x() - alto * 0.04, base.y() - alto * 0.15, alto * 0.08, alto * 0.15));
    const double ancho = alto * 0.42;
    // Three triangles, each raised by 26% of the height and 24% narrower than the one below, lit
    // from the left.
    for (int piso = 0; piso < 3; ++piso) {
        const double y0 = base.y() - alto * (0.12 + piso * 0.26);
        const double a = ancho * (1 - piso * 0.24);
        QPainterPath t(QPointF(base.x() - a / 2, y0));
        t.lineTo(base.x(), y0 - alto * 0.42);
        t.lineTo(base.x() + a / 2, y0);
        t.closeSubpath();
        QLinearGradient g(base.x() - a / 2, 0, base.x() + a / 2, 0);
        g.setColorAt(0.0, color.lighter(118));
        g.setColorAt(0.55, color);
        g.setColorAt(1.0, color.darker(125));
        p.setBrush(g);
        p.drawPath(t);
    }
}

void Arbol(QPainter& p, QPointF base, double alto, const QColor& copa) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 50));
    p.drawRect(QRectF(base.x() - alto * 0.06, base.y() - alto * 0.4, alto * 0.12, alto * 0.4));
    const QPointF c(base.x(), base.y() - alto * 0.62);
    // The gradient centre is moved up and left of the crown's middle; the three ellipses are
    // merged so that one gradient covers them.
    QRadialGradient g(c + QPointF(-alto * 0.12, -alto * 0.14), alto * 0.5);
    g.setColorAt(0.0, copa.lighter(130));
    g.setColorAt(1.0, copa.darker(115));
    p.setBrush(g);
    QPainterPath copas;
    copas.setFillRule(Qt::WindingFill);
    copas.addEllipse(c, alto * 0.3, alto * 0.28);
    copas.addEllipse(c + QPointF(-alto * 0.17, alto * 0.08), alto * 0.2, alto * 0.18);
    copas.addEllipse(c + QPointF(alto * 0.17, alto * 0.07), alto * 0.21, alto * 0.18);
    p.drawPath(copas.simplified());
}

void Cactus(QPainter& p, QPointF b, double alto, const QColor& color) {
    const double w = alto * 0.2;
    p.setPen(Lapiz(color.darker(140), 1.0));
    p.setBrush(color);
    QPainterPath c;
    c.setFillRule(Qt::WindingFill);
    // A rounded column plus two arms, each an upright joined to the trunk by a bar. Merging them
    // makes the outline pen trace only the outer edge.
    c.addRoundedRect(QRectF(b.x() - w / 2, b.y() - alto, w, alto), w / 2, w / 2);
    c.addRoundedRect(QRectF(b.x() - w * 1.9, b.y() - alto * 0.75, w * 0.8, alto * 0.35), w * 0.4,
                     w * 0.4);
    c.addRect(QRectF(b.x() - w * 1.9, b.y() - alto * 0.47, w * 1.5, w * 0.6));
    c.addRoundedRect(QRectF(b.x() + w * 1.1, b.y() - alto * 0.85, w * 0.8, alto * 0.4), w * 0.4,
                     w * 0.4);
    c.addRect(QRectF(b.x() + w * 0.3, b.y() - alto * 0.52, w * 1.6, w * 0.6));
    p.drawPath(c.simplified());
}

void Pajaro(QPainter& p, QPointF c, double t, const QColor& color) {
    // Two quadratic curves meeting at c form a shallow V; the line width grows with size but is
    // never below 1.
    QPainterPath v(c + QPointF(-t, -t * 0.3));
    v.quadTo(c + QPointF(-t * 0.45, -t * 0.55), c);
    v.quadTo(c + QPointF(t * 0.45, -t * 0.55), c + QPointF(t, -t * 0.3));
    p.setPen(Lapiz(color, std::max(1.0, t * 0.22)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
}

void Flores(QPainter& p, const QRectF& zona, int cuantas, Azar& azar) {
    const QColor colores[] = {QColor(255, 255, 255), QColor(255, 220, 60), QColor(255, 120, 160),
                              QColor(190, 140, 255)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < cuantas; ++i) {
        const QPointF c(azar.Entre(zona.left(), zona.right()),
                        azar.Entre(zona.top(), zona.bottom()));
        p.setBrush(colores[azar.Entero(0, 3)]);
        const double r = azar.Entre(0.9, 1.6);
        p.drawEllipse(c, r, r);
    }
}

void Neblina(QPainter& p, const QRectF& zona, const QColor& color, double opacidad) {
    p.save();
    p.setPen(Qt::NoPen);
    const QPointF c = zona.center();
    // A unit gradient scaled onto the zone, so the circle fills the rectangle as an ellipse:
    // opaque to 55%, then fading. save/restore undoes the transform.
    QRadialGradient g(QPointF(0, 0), 1.0);
    QColor lleno = color, vacio = color;
    lleno.setAlphaF(static_cast<float>(opacidad));
    vacio.setAlphaF(0);
    g.setColorAt(0.0, lleno);
    g.setColorAt(0.55, lleno);
    g.setColorAt(1.0, vacio);
    p.translate(c);
    p.scale(zona.width() / 2, zona.height() / 2);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

void Roca(QPainter& p, const QPainterPath& forma, const QColor& luz, const QColor& sombra,
          Azar& azar, bool estratos) {
    const QRectF caja = forma.boundingRect();
    QLinearGradient g(caja.topLeft(), caja.bottomRight());
    g.setColorAt(0.0, luz);
    g.setColorAt(1.0, sombra);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(forma);
    // The clip keeps strata, cracks and pebbles inside the shape. The restore below removes it, so
    // the final outline is drawn at full width.
    p.setClipPath(forma);
    if (estratos) {
        // Broken layers: short runs of a dark seam with a lit lip under it.
        for (double y = caja.top() + azar.Entre(8, 16); y < caja.bottom();
             y += azar.Entre(14, 26)) {
            double x = caja.left() - 5;
            while (x < caja.right()) {
                const double largo = azar.Entre(18, 60);
                QPainterPath linea(QPointF(x, y + azar.Entre(-2.0, 2.0)));
                for (double t = 10; t <= largo; t += 10)
                    linea.lineTo(x + t, y + azar.Entre(-2.5, 2.5));
                p.setPen(Lapiz(Mezcla(sombra, QColor(0, 0, 0), 0.2), 1.1));
                p.drawPath(linea);
                p.setPen(Lapiz(Mezcla(luz, QColor(255, 255, 255), 0.25), 0.8));
                p.drawPath(linea.translated(0, 1.5));
                x += largo + azar.Entre(6, 30);
            }
        }
    }
    // Cracks and pebbles.
    const int grietas = static_cast<int>(caja.width() * caja.height() / 2200) + 2;
    for (int i = 0; i < grietas; ++i) {
        QPointF q(azar.Entre(caja.left(), caja.right()), azar.Entre(caja.top(), caja.bottom()));
        QPainterPath grieta(q);
        for (int k = 0; k < 3; ++k) {
            q += QPointF(azar.Entre(-3.0, 3.0), azar.Entre(4.0, 9.0));
            grieta.lineTo(q);
        }
        p.setPen(Lapiz(Mezcla(sombra, QColor(0, 0, 0), 0.3), 0.9));
        p.drawPath(grieta);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < grietas * 2; ++i) {
        const QPointF q(azar.Entre(caja.left(), caja.right()),
                        azar.Entre(caja.top(), caja.bottom()));
        p.setBrush(Mezcla(luz, sombra, azar.Uno()).lighter(azar.Entero(95, 118)));
        p.drawEllipse(q, azar.Entre(1.0, 2.6), azar.Entre(0.8, 1.8));
    }
    p.restore();
    p.setPen(Lapiz(Mezcla(sombra, QColor(0, 0, 0), 0.3), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(forma);
}

void Hierba(QPainter& p, const QPainterPath& borde, double x0, double x1, const QColor& color,
            Azar& azar) {
    const QRectF caja = borde.boundingRect();
    // Each blade stands on the shape's top edge at its x, searched from 1 px above the box;
    // columns where no edge is found are skipped. The blade starts 2 px below the edge so its root
    // sits in the ground.
    for (double x = x0; x < x1; x += azar.Entre(2.0, 4.0)) {
        const double y = ArribaEn(borde, x, caja.top() - 1, caja.bottom());
        if (y >= caja.bottom()) continue;
        const double alto = azar.Entre(3.0, 7.0);
        const double inclina = azar.Entre(-2.5, 2.5);
        p.setPen(Lapiz(Mezcla(color, QColor(255, 255, 200), azar.Entre(0.0, 0.35)), 1.3));
        QPainterPath hoja(QPointF(x, y + 2));
        hoja.quadTo(QPointF(x + inclina * 0.3, y - alto * 0.6), QPointF(x + inclina, y - alto));
        p.drawPath(hoja);
    }
}

void Ondas(QPainter& p, const QRectF& zona, int cuantas, const QColor& color, Azar& azar) {
    p.setPen(Lapiz(color, 1.2));
    for (int i = 0; i < cuantas; ++i) {
        const double y = azar.Entre(zona.top(), zona.bottom());
        // Lines grow from 4 px at the top of the zone to 18 at the bottom, and the x range shrinks
        // by the length so each line ends inside. The max guards against a zone less than one unit
        // high.
        const double t = (y - zona.top()) / std::max(1.0, zona.height());
        const double largo = 4 + 14 * t;
        const double x = azar.Entre(zona.left(), zona.right() - largo);
        p.drawLine(QPointF(x, y), QPointF(x + largo, y));
    }
}

}  // namespace medios
