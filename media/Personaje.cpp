/*
 * Draws the character Tiluk from a Pose with a QPainter, in body units at scale 1, with the hip at
 * the origin and y downwards. DibujarTiluk moves the painter to the hip, scales it and turns it by
 * the pose. It works out each limb's bend and end point from two absolute angles, then paints back
 * to front: legs, torso, arms behind or in front of the head, head. BrazoHacia and PiernaHacia go
 * the other way, finding the two angles that bring a hand or ankle to a point. CentroCabeza and
 * BajoDeLosPies repeat parts of DibujarTiluk's transform chain, so they must change together with
 * it.
 */
#include "media/Personaje.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace medios {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTrazo = 2.2;  // outline width at scale 1

// Body measures at scale 1, hip at the origin, y downwards.
constexpr double kMuslo = 21, kEspinilla = 19, kAnchoPierna = 11;
constexpr double kBrazo = 16, kAntebrazo = 15, kAnchoBrazo = 8.5, kMano = 5.6;
// kCuello is the neck's row. Together with kCentroCabeza, it puts the head's centre 42 + 26 = 68
// above the hip when nothing is rotated.
constexpr double kHombroX = 14, kHombroY = -37, kCuello = -42;
constexpr double kCabezaRx = 31, kCabezaRy = 29, kCentroCabeza = -26;  // from the neck

// Unit vector for an angle in degrees measured from straight down, growing towards +x: 0 gives (0,
// 1), 90 gives (1, 0), 180 gives (0, -1). It equals QTransform::rotate by the negated angle
// applied to (0, 1).
QPointF Direccion(double grados) {
    const double r = grados * kPi / 180.0;
    return {std::sin(r), std::cos(r)};
}

// Round caps and joins make limb ends and bends round.
QPen Lapiz(const QColor& c, double ancho) {
    return QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A body segment drawn as a thick stroke with its outline.
void Trazo(QPainter& p, const QPainterPath& camino, const QColor& color, double ancho) {
    // The outline colour is stroked first, kTrazo wider on each side, and the colour goes on top,
    // leaving an outline kTrazo wide around the segment.
    p.setBrush(Qt::NoBrush);
    p.setPen(Lapiz(tiluk::Contorno, ancho + 2 * kTrazo));
    p.drawPath(camino);
    p.setPen(Lapiz(color, ancho));
    p.drawPath(camino);
}

// Fills a closed path and outlines it with a pen `trazo` wide.
void Relleno(QPainter& p, const QPainterPath& camino, const QBrush& relleno,
             double trazo = kTrazo) {
    p.setPen(Lapiz(tiluk::Contorno, trazo));
    p.setBrush(relleno);
    p.drawPath(camino);
}

// An open two-segment path, for a limb from its root through its bend to its end.
QPainterPath Linea(QPointF a, QPointF b, QPointF c) {
    QPainterPath camino(a);
    camino.lineTo(b);
    camino.lineTo(c);
    return camino;
}

struct Extremidad {
    QPointF raiz, codo, punta;
};

// Both angles are absolute, not relative to the upper bone, and each segment has its exact length
// because Direccion is a unit vector. Example: a left leg from (-8.5, -2) with both angles 0 has
// its knee at (-8.5, 19) and its ankle at (-8.5, 38).
Extremidad Calcular(QPointF raiz, const Miembro& m, double largo1, double largo2) {
    const QPointF codo = raiz + Direccion(m.arriba) * largo1;
    return {raiz, codo, codo + Direccion(m.abajo) * largo2};
}

// The shoe, in the frame of the ankle turned with the shin; `lado` is -1 left, +1 right.
QPainterPath Zapato(double lado) {
    // An ellipse 23 x 12, centred 5 below the ankle and pushed 4.5 to the `lado` side so the toes
    // point outwards. Before any turn, its bottom is 11 below the ankle.
    QPainterPath z;
    z.addEllipse(QPointF(lado * 4.5, 5.0), 11.5, 6.0);
    return z;
}

// Origin at the limb's end, turned by 60% of the shin's angle. The sign is negated because
// Direccion's angles run opposite to rotate's, so the shoe follows the shin only partly.
// BajoDeLosPies measures the shoes in this same frame.
QTransform MarcoTobillo(const Extremidad& e, double angulo) {
    QTransform t;
    t.translate(e.punta.x(), e.punta.y());
    t.rotate(-angulo * 0.6);
    return t;
}

// Layers in order: skin stroke with outline, a 6-unit sock up from the ankle, shorts over the
// thigh, then the shoe on top.
void DibujarPierna(QPainter& p, const Extremidad& e, double angulo, double lado) {
    Trazo(p, Linea(e.raiz, e.codo, e.punta), tiluk::Piel, kAnchoPierna);
    // Sock above the shoe.
    const QPointF sube = e.codo - e.punta;
    const double largo = std::hypot(sube.x(), sube.y());
    // When `e` comes from Calcular, the shin is always kEspinilla long, so this point is 6 of its
    // 19 units up from the ankle.
    const QPointF calcetin = e.punta + sube * (6.0 / largo);
    QPainterPath c(e.punta);
    c.lineTo(calcetin);
    p.setPen(QPen(tiluk::Suela, kAnchoPierna, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(c);
    // Shorts over the thigh.
    const QPointF fin = e.raiz + (e.codo - e.raiz) * 0.62;
    QPainterPath s(e.raiz);
    s.lineTo(fin);
    p.setPen(QPen(tiluk::Contorno, kAnchoPierna + 5 + 2 * kTrazo, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(s);
    p.setPen(QPen(tiluk::Pantalon, kAnchoPierna + 5, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(s);
    // Shoe.
    p.save();
    // The ankle frame is combined with the current transform, so the body's scale and turn still
    // apply; restore undoes it.
    p.setTransform(MarcoTobillo(e, angulo), true);
    Relleno(p, Zapato(lado), tiluk::Zapato);
    p.setPen(Lapiz(tiluk::Suela, 2.0));
    p.drawLine(QPointF(lado * 4.5 - 8, 9.0), QPointF(lado * 4.5 + 8, 9.0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(lado * 4.5 - 3, 2.2), 3.5, 1.6);
    p.restore();
}

// The sleeve covers the upper half of the upper arm. The hand, a circle of radius 5.6, is drawn
// last over the forearm's end.
void DibujarBrazo(QPainter& p, const Extremidad& e) {
    Trazo(p, Linea(e.raiz, e.codo, e.punta), tiluk::Piel, kAnchoBrazo);
    // Short sleeve.
    const QPointF fin = e.raiz + (e.codo - e.raiz) * 0.5;
    QPainterPath s(e.raiz);
    s.lineTo(fin);
    Trazo(p, s, tiluk::Camisa, kAnchoBrazo + 3.5);
    // Hand.
    QPainterPath m;
    m.addEllipse(e.punta, kMano, kMano);
    Relleno(p, m, tiluk::Piel);
}

// The shirt spans rows -47 to 10 and about ±22. It is filled without a pen and outlined only at
// the end, so one outline covers the edges of the shorts and star drawn inside it.
void DibujarTorso(QPainter& p) {
    QPainterPath t;
    t.moveTo(-19, 5);
    t.cubicTo(-22, -10, -19, -30, -13, -42);
    t.quadTo(0, -47, 13, -42);
    t.cubicTo(19, -30, 22, -10, 19, 5);
    t.quadTo(0, 10, -19, 5);
    QLinearGradient luz(-20, 0, 20, 0);
    luz.setColorAt(0.0, tiluk::Camisa);
    luz.setColorAt(0.55, tiluk::Camisa);
    luz.setColorAt(1.0, tiluk::CamisaSombra);
    p.setPen(Qt::NoPen);
    p.setBrush(luz);
    p.drawPath(t);
    // Shorts: the lower end of the torso.
    p.save();
    // The shorts are a rectangle from row -8 down, clipped to the torso, so their lower edge
    // follows its rounded bottom.
    p.setClipPath(t);
    p.setBrush(tiluk::Pantalon);
    p.drawRect(QRectF(-25, -8, 50, 20));
    p.setPen(Lapiz(tiluk::PantalonSombra, 1.6));
    p.drawLine(QPointF(0, -6), QPointF(0, 9));
    p.restore();
    p.setPen(Lapiz(tiluk::Contorno, 1.8));
    // The belt line is drawn after restore, unclipped, and runs 21 each way across the torso.
    p.drawLine(QPointF(-21, -8), QPointF(21, -8));
    // Collar and a red star on the chest.
    p.setPen(Lapiz(tiluk::CamisaSombra, 2.0));
    QPainterPath cuello(QPointF(-7, -43));
    cuello.quadTo(0, -36, 7, -43);
    p.drawPath(cuello);
    QPainterPath estrella;
    // Ten points alternating radius 5.2 and 2.2, 36 degrees apart, start straight up and are
    // centred on (0, -24), making a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 5.2 : 2.2;
        const double a = -kPi / 2 + i * kPi / 5;
        const QPointF q(r * std::cos(a), -24 + r * std::sin(a));
        if (i == 0)
            estrella.moveTo(q);
        else
            estrella.lineTo(q);
    }
    estrella.closeSubpath();
    p.setPen(Lapiz(QColor(170, 30, 30), 1.0));
    p.setBrush(tiluk::Zapato);
    p.drawPath(estrella);
    Relleno(p, t, Qt::NoBrush);
}

// Draws one eye centred at (11 × lado, -2) in the head's frame. The first four styles are lines or
// a spiral and return at once. Every other value falls through to a white eye with a pupil clipped
// to it.
void DibujarOjo(QPainter& p, const Pose& pose, double lado) {
    const QPointF c(lado * 11, -2);
    const QColor negro(34, 22, 20);
    switch (pose.ojos) {
        case Ojos::Felices: {
            QPainterPath a(c + QPointF(-6, 3));
            a.quadTo(c + QPointF(0, -7), c + QPointF(6, 3));
            p.setPen(Lapiz(negro, 2.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(a);
            return;
        }
        case Ojos::Cerrados: {
            QPainterPath a(c + QPointF(-6, 0));
            a.quadTo(c + QPointF(0, 5), c + QPointF(6, 0));
            p.setPen(Lapiz(negro, 2.6));
            p.setBrush(Qt::NoBrush);
            p.drawPath(a);
            return;
        }
        case Ojos::Apretados: {
            const double d = -lado;  // the tips point at the nose
            QPainterPath a(c + QPointF(-d * 5, -5));
            a.lineTo(c + QPointF(d * 5, 0));
            a.lineTo(c + QPointF(-d * 5, 5));
            p.setPen(Lapiz(negro, 2.8));
            p.setBrush(Qt::NoBrush);
            p.drawPath(a);
            return;
        }
        case Ojos::Mareados: {
            QPainterPath s(c);
            // Forty points growing 0.19 per step reach radius 7.6, the white's half-width, turning
            // 0.42 radians a step (about 2.7 turns). Multiplying by `lado` makes the two spirals
            // mirror each other.
            for (int i = 1; i <= 40; ++i) {
                const double a = i * 0.42 * lado;
                const double r = i * 0.19;
                s.lineTo(c + QPointF(r * std::cos(a), r * std::sin(a)));
            }
            QPainterPath blanco;
            blanco.addEllipse(c, 7.6, 9.2);
            Relleno(p, blanco, Qt::white, 1.6);
            p.setPen(Lapiz(negro, 1.7));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
            return;
        }
        default:
            break;
    }
    const bool abiertos = pose.ojos == Ojos::Abiertos;
    // Abiertos gets a larger white and the smallest pupil, Enfadados a middle pupil, and any other
    // value 4.4 x 5.8.
    const double rx = abiertos ? 8.4 : 7.3;
    const double ry = abiertos ? 10.6 : 9.3;
    QPainterPath blanco;
    blanco.addEllipse(c, rx, ry);
    Relleno(p, blanco, Qt::white, 1.6);
    const double px = abiertos ? 2.9 : pose.ojos == Ojos::Enfadados ? 3.8 : 4.4;
    const double py = abiertos ? 3.5 : pose.ojos == Ojos::Enfadados ? 4.8 : 5.8;
    // mirarX and mirarY of ±1 move the pupil to 1 unit short of the white's edge: for Abiertos
    // that is 8.4 − 2.9 − 1 = 4.5 sideways. The +0.8 sets it slightly low, and the clip keeps
    // larger values inside the white.
    const QPointF pupila =
        c + QPointF(pose.mirarX * (rx - px - 1), pose.mirarY * (ry - py - 1) + 0.8);
    p.save();
    p.setClipPath(blanco);
    p.setPen(Qt::NoPen);
    p.setBrush(negro);
    p.drawEllipse(pupila, px, py);
    p.setBrush(Qt::white);
    // Two highlights sized from the pupil's width: a big one up-left and a small one down-right.
    p.drawEllipse(pupila + QPointF(-px * 0.38, -py * 0.4), px * 0.38, px * 0.38);
    p.drawEllipse(pupila + QPointF(px * 0.35, py * 0.35), px * 0.18, px * 0.18);
    if (pose.ojos == Ojos::Enfadados) {
        // The lid comes down towards the nose.
        QPainterPath parpado(c + QPointF(-12, -14));
        parpado.lineTo(c + QPointF(12, -14));
        // For lado 1, the lid's edge runs from (9, -6) on the outside down to (-9, 1) by the nose;
        // `lado` mirrors it for the left eye. It is filled in the face's skin colour with the pen
        // still off, so only the line drawn next outlines it.
        parpado.lineTo(c + QPointF(lado * 9, -6));
        parpado.lineTo(c + QPointF(-lado * 9, 1));
        parpado.closeSubpath();
        p.setBrush(pose.enfadado ? tiluk::PielEnfado : tiluk::Piel);
        p.drawPath(parpado);
        p.setPen(Lapiz(tiluk::Contorno, 1.8));
        p.drawLine(c + QPointF(lado * 9, -6), c + QPointF(-lado * 9, 1));
    }
    p.restore();
    // The white's outline is drawn after restore so it lies over the edges of the pupil and lid.
    p.setPen(Lapiz(tiluk::Contorno, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(blanco);
}

// Each brow is a quadratic curve from its inner end through a control point to its outer end,
// mirrored by `lado`. Enfadadas puts the inner end lowest (-11 against -19.5) and thickens the
// line. Preocupadas raises the inner end instead.
void DibujarCeja(QPainter& p, Cejas cejas, double lado) {
    QPointF dentro, fuera, control;
    double grosor = 2.8;
    switch (cejas) {
        case Cejas::Normales:
            dentro = {lado * 5, -15};
            fuera = {lado * 17, -15.5};
            control = {lado * 11, -19};
            break;
        case Cejas::Alzadas:
            dentro = {lado * 5, -19};
            fuera = {lado * 17, -19};
            control = {lado * 11, -25};
            break;
        case Cejas::Preocupadas:
            dentro = {lado * 4, -20};
            fuera = {lado * 17, -14};
            control = {lado * 10, -19};
            break;
        case Cejas::Enfadadas:
            dentro = {lado * 3.5, -11};
            fuera = {lado * 17, -19.5};
            control = {lado * 10, -16};
            grosor = 3.4;
            break;
    }
    QPainterPath c(dentro);
    c.quadTo(control, fuera);
    p.setPen(Lapiz(tiluk::Pelo, grosor));
    p.setBrush(Qt::NoBrush);
    p.drawPath(c);
}

// An open mouth with its tongue showing at the bottom.
void BocaAbierta(QPainter& p, const QPainterPath& c, double lenguaRx, double lenguaRy) {
    // Clipping to the mouth shows only the top of a tongue centred at row 25, the mouth's bottom.
    // The outline goes on after restore, so it is not clipped away.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(tiluk::Boca);
    p.drawPath(c);
    p.setClipPath(c);
    p.setBrush(tiluk::Lengua);
    p.drawEllipse(QPointF(0, 25), lenguaRx, lenguaRy);
    p.restore();
    p.setPen(Lapiz(tiluk::Contorno, 2.0));
    p.drawPath(c);
}

void DibujarBoca(QPainter& p, Boca boca) {
    p.setBrush(Qt::NoBrush);
    switch (boca) {
        case Boca::Sonrisa: {
            QPainterPath c(QPointF(-8, 12));
            c.quadTo(QPointF(0, 20.5), QPointF(8, 12));
            p.setPen(Lapiz(tiluk::Contorno, 2.3));
            p.drawPath(c);
            break;
        }
        case Boca::Risa: {
            // A flat upper lip at row 11 and a lower lip bulging down to row 25 make a D-shaped
            // open grin.
            QPainterPath c(QPointF(-10, 11));
            c.quadTo(QPointF(0, 13), QPointF(10, 11));
            c.quadTo(QPointF(8, 25), QPointF(0, 25));
            c.quadTo(QPointF(-8, 25), QPointF(-10, 11));
            BocaAbierta(p, c, 7, 5);
            break;
        }
        case Boca::O: {
            QPainterPath c;
            c.addEllipse(QPointF(0, 16), 4.0, 4.8);
            Relleno(p, c, tiluk::Boca, 2.0);
            break;
        }
        case Boca::Grito: {
            QPainterPath c;
            c.addEllipse(QPointF(0, 17), 7.2, 9.0);
            BocaAbierta(p, c, 6, 4.5);
            break;
        }
        case Boca::Triste: {
            QPainterPath c(QPointF(-7, 19));
            c.quadTo(QPointF(0, 11), QPointF(7, 19));
            p.setPen(Lapiz(tiluk::Contorno, 2.3));
            p.drawPath(c);
            break;
        }
        case Boca::Temblorosa: {
            QPainterPath c(QPointF(-9, 16));
            // Six steps of 3 from x -9 to 9, alternating rows 13.6 and 16.4, make a zigzag.
            for (int i = 1; i <= 6; ++i) c.lineTo(QPointF(-9 + 3 * i, i % 2 == 1 ? 13.6 : 16.4));
            p.setPen(Lapiz(tiluk::Contorno, 2.0));
            p.drawPath(c);
            break;
        }
        case Boca::Dientes: {
            QPainterPath c;
            // A white rounded box split by a middle line and three uprights at x -5, 0 and 5.
            c.addRoundedRect(QRectF(-10, 11, 20, 9), 3.5, 3.5);
            Relleno(p, c, Qt::white, 2.0);
            p.setPen(Lapiz(tiluk::Contorno, 1.2));
            p.drawLine(QPointF(-9, 15.5), QPointF(9, 15.5));
            for (int i = -1; i <= 1; ++i) p.drawLine(QPointF(i * 5, 11.5), QPointF(i * 5, 19.5));
            break;
        }
        case Boca::Mueca: {
            QPainterPath c(QPointF(-3, 17));
            c.quadTo(QPointF(3, 12.5), QPointF(9, 16.5));
            p.setPen(Lapiz(tiluk::Contorno, 2.3));
            p.drawPath(c);
            break;
        }
    }
}

void DibujarPelo(QPainter& p, double mechon) {
    QPainterPath pelo;
    // Outline of the crown, a little outside the head, from the left temple over the top.
    const int pasos = 24;
    // Twenty-five points from 168 to 12 degrees, 6.5 apart, on an ellipse 1.2 and 1.5 wider than
    // the head. Negating y takes the upper half, so the crown runs from about (-31.5, -6.3) to
    // (31.5, -6.3).
    for (int i = 0; i <= pasos; ++i) {
        const double a = (168.0 - 156.0 * i / pasos) * kPi / 180.0;
        const QPointF q((kCabezaRx + 1.2) * std::cos(a), -(kCabezaRy + 1.5) * std::sin(a));
        if (i == 0)
            pelo.moveTo(q);
        else
            pelo.lineTo(q);
    }
    // The fringe, back from the right temple to the left one.
    const QPointF flequillo[] = {{28, -11},  {21, -21},  {16, -16},    {9, -24},
                                 {3, -18},   {-4, -25},  {-10, -18},   {-16, -23},
                                 {-22, -15}, {-27, -12}, {-30.3, -6.3}};
    // Each fringe point is reached by a curve whose control is the midpoint moved 2.5 down on even
    // steps and 1 up on odd ones, giving scallops. The last point lies next to the crown's start,
    // and closeSubpath joins them.
    QPointF antes = pelo.currentPosition();
    for (std::size_t i = 0; i < std::size(flequillo); ++i) {
        const QPointF q = flequillo[i];
        const QPointF control = (antes + q) / 2 + QPointF(0, i % 2 == 0 ? 2.5 : -1.0);
        pelo.quadTo(control, q);
        antes = q;
    }
    pelo.closeSubpath();
    // The tuft on top, swaying with `mechon`.
    QTransform giro;
    // The tuft is turned by `mechon` degrees about the top of the head, row -29, then merged so
    // the hair has a single outline.
    giro.translate(0, -kCabezaRy);
    giro.rotate(mechon);
    QPainterPath mecha;
    mecha.moveTo(-9, 3);
    mecha.cubicTo(-11, -8, -6, -14, -1, -17);
    mecha.cubicTo(-4, -10, -1, -6, 2, -4);
    mecha.cubicTo(4, -12, 9, -14, 14, -13);
    mecha.cubicTo(9, -9, 8, -3, 8, 3);
    mecha.closeSubpath();
    pelo = pelo.united(giro.map(mecha));
    QLinearGradient brillo(-20, -30, 15, -5);
    brillo.setColorAt(0.0, tiluk::PeloBrillo);
    brillo.setColorAt(0.5, tiluk::Pelo);
    brillo.setColorAt(1.0, tiluk::Pelo);
    Relleno(p, pelo, brillo);
    // A shine on the hair.
    p.setPen(Lapiz(QColor(170, 110, 60), 1.8));
    p.setBrush(Qt::NoBrush);
    QPainterPath luz(QPointF(-19, -20));
    luz.quadTo(QPointF(-14, -26), QPointF(-6, -28));
    p.drawPath(luz);
}

// Ears go first so the face covers their inner halves, and the hair goes over the face. Eyes,
// brows and mouth come after the hair, so the fringe never hides the brows, which reach up to row
// -25.
void DibujarCabeza(QPainter& p, const Pose& pose) {
    const QColor piel = pose.enfadado ? tiluk::PielEnfado : tiluk::Piel;
    // Ears.
    for (double lado : {-1.0, 1.0}) {
        QPainterPath oreja;
        oreja.addEllipse(QPointF(lado * (kCabezaRx - 1), 1), 6.5, 7.5);
        Relleno(p, oreja, piel);
        p.setPen(Lapiz(tiluk::PielSombra, 1.6));
        p.drawArc(QRectF(lado * (kCabezaRx - 1) - 3, -3, 6, 8), 0, 16 * 360);
    }
    QPainterPath cara;
    cara.addEllipse(QPointF(0, 0), kCabezaRx, kCabezaRy);
    QRadialGradient luz(QPointF(-9, -10), 44);
    luz.setColorAt(0.0, piel.lighter(104));
    luz.setColorAt(0.7, piel);
    luz.setColorAt(1.0, pose.enfadado ? QColor(236, 120, 100) : tiluk::PielSombra);
    Relleno(p, cara, luz);
    DibujarPelo(p, pose.mechon);
    if (pose.chichon) {
        QPainterPath bulto;
        bulto.addEllipse(QPointF(13, -28), 7, 6);
        Relleno(p, bulto, QColor(255, 150, 140));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 170));
        p.drawEllipse(QPointF(11, -30.5), 2.2, 1.6);
    }
    // Cheeks and freckles.
    p.setPen(Qt::NoPen);
    p.setBrush(pose.enfadado ? QColor(230, 60, 60, 130) : tiluk::Mejilla);
    // Each pass paints a cheek, switches the brush to freckle brown for three dots, then sets the
    // cheek colour back for the other side.
    for (double lado : {-1.0, 1.0}) {
        p.drawEllipse(QPointF(lado * 20, 9), 6.2, 4.0);
        p.setBrush(QColor(196, 120, 82));
        for (const QPointF& f : {QPointF(17, 6), QPointF(21.5, 5), QPointF(19.5, 9.5)})
            p.drawEllipse(QPointF(lado * f.x(), f.y()), 0.9, 0.9);
        p.setBrush(pose.enfadado ? QColor(230, 60, 60, 130) : tiluk::Mejilla);
    }
    // Nose.
    p.setBrush(tiluk::PielSombra);
    p.drawEllipse(QPointF(0, 6.5), 3.4, 2.5);
    p.setBrush(QColor(255, 255, 255, 160));
    p.drawEllipse(QPointF(-1, 5.5), 1.1, 0.8);
    DibujarOjo(p, pose, -1);
    DibujarOjo(p, pose, 1);
    DibujarCeja(p, pose.cejas, -1);
    DibujarCeja(p, pose.cejas, 1);
    DibujarBoca(p, pose.boca);
    if (pose.enfadado) {
        // The cartoon vein of anger at the temple.
        p.setPen(Lapiz(QColor(200, 20, 30), 2.0));
        // Four small curves around (-21, -18), each turned a further 90 degrees from 45, form the
        // vein mark.
        const QPointF v(-21, -18);
        for (int i = 0; i < 4; ++i) {
            QTransform t;
            t.rotate(45 + 90 * i);
            QPainterPath c(v + t.map(QPointF(1.5, -4.5)));
            c.quadTo(v + t.map(QPointF(1.5, -1.5)), v + t.map(QPointF(4.5, -1.5)));
            p.drawPath(c);
        }
    }
}

// Two-bone reach: returns the absolute upper and lower angles, in Direccion's degrees, that take a
// limb from `raiz` towards `objetivo`. The distance is clamped between |l1 − l2| + 0.5 and l1 + l2
// − 0.01, so an unreachable target gives an almost straight limb pointing at it, and acos stays in
// range. A target on the root is treated as one straight down.
Miembro DosHuesos(QPointF raiz, QPointF objetivo, double l1, double l2, double lado, bool fuera) {
    QPointF d = objetivo - raiz;
    double largo = std::hypot(d.x(), d.y());
    const double minimo = std::fabs(l1 - l2) + 0.5, maximo = l1 + l2 - 0.01;
    if (largo < 1e-6) d = {0, 1}, largo = 1;
    const double dist = std::clamp(largo, minimo, maximo);
    const double base = std::atan2(d.x(), d.y());
    // Law of cosines gives the angle between the upper bone and the root-to-target line. Example:
    // for an arm of 16 and 15 with a target 40 away, the distance is clamped to 30.99, giving
    // about 0.025 radians, roughly 1.4 degrees of bend.
    const double abre =
        std::acos(std::clamp((l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist), -1.0, 1.0));
    Miembro mejor;
    double separacion = -1e9;
    // Both mirrored bend positions are tried, and from each the lower bone aims at the clamped
    // target point. With `fuera`, the one further towards the `lado` side wins; otherwise the one
    // nearer the middle wins. On a tie the first, signo −1, stays.
    for (double signo : {-1.0, 1.0}) {
        const double a = base + signo * abre;
        const QPointF codo = raiz + QPointF(std::sin(a), std::cos(a)) * l1;
        const QPointF resto = raiz + d * (dist / largo) - codo;
        const double b = std::atan2(resto.x(), resto.y());
        const double s = (fuera ? 1 : -1) * lado * codo.x();
        if (s > separacion) {
            separacion = s;
            mejor = {a * 180 / kPi, b * 180 / kPi};
        }
    }
    return mejor;
}

}  // namespace

// The shoulder root (±14, -37) is the point DibujarTiluk uses. `mano` is in the torso's frame,
// after the inclination turn, because the arms are drawn there.
Miembro BrazoHacia(double lado, QPointF mano, bool codoFuera) {
    return DosHuesos({lado * kHombroX, kHombroY}, mano, kBrazo, kAntebrazo, lado, codoFuera);
}

// The hip root (±8.5, -2) matches DibujarTiluk. `tobillo` is in the frame after the body turn but
// before the inclination, which the legs don't follow.
Miembro PiernaHacia(double lado, QPointF tobillo, bool rodillaFuera) {
    return DosHuesos({lado * 8.5, -2}, tobillo, kMuslo, kEspinilla, lado, rodillaFuera);
}

// Repeats DibujarTiluk's chain up to the head: hip, scale, turn, inclination, neck, head angle,
// then the centre 26 above the neck. Any change to that chain must be copied here.
QPointF CentroCabeza(const Pose& pose, QPointF cadera, double escala) {
    QTransform t;
    t.translate(cadera.x(), cadera.y());
    t.scale(escala, escala);
    t.rotate(pose.giro);
    t.rotate(pose.inclinacion);
    t.translate(0, kCuello);
    t.rotate(pose.cabeza);
    return t.map(QPointF(0, kCentroCabeza));
}

void DibujarTiluk(QPainter& p, const Pose& pose, QPointF cadera, double escala) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(cadera);
    p.scale(escala, escala);
    p.rotate(pose.giro);

    // Legs are placed and drawn in this frame, before the inclination turn, so tilting the torso
    // leaves the feet in place. The torso is drawn afterwards and covers the leg tops.
    const Extremidad piernaIzq = Calcular({-8.5, -2}, pose.piernaIzq, kMuslo, kEspinilla);
    const Extremidad piernaDer = Calcular({8.5, -2}, pose.piernaDer, kMuslo, kEspinilla);
    DibujarPierna(p, piernaIzq, pose.piernaIzq.abajo, -1);
    DibujarPierna(p, piernaDer, pose.piernaDer.abajo, 1);

    p.rotate(pose.inclinacion);
    DibujarTorso(p);
    const Extremidad brazoIzq = Calcular({-kHombroX, kHombroY}, pose.brazoIzq, kBrazo, kAntebrazo);
    const Extremidad brazoDer = Calcular({kHombroX, kHombroY}, pose.brazoDer, kBrazo, kAntebrazo);
    // Arms are worked out after the tilt, so they swing with the torso. brazosDelante only decides
    // whether they are painted before the head or over it.
    if (!pose.brazosDelante) {
        DibujarBrazo(p, brazoIzq);
        DibujarBrazo(p, brazoDer);
    }
    // The head turns about the neck point: move to the neck, rotate, then move up to the head's
    // centre, which is the origin of DibujarCabeza's coordinates.
    p.save();
    p.translate(0, kCuello);
    p.rotate(pose.cabeza);
    p.translate(0, kCentroCabeza);
    DibujarCabeza(p, pose);
    p.restore();
    if (pose.brazosDelante) {
        DibujarBrazo(p, brazoIzq);
        DibujarBrazo(p, brazoDer);
    }
    p.restore();
}

// Returns the lowest row the shoes reach, at scale 1 and measured from the hip, so callers
// multiply by their scale. Each shoe's outline goes through its ankle frame, then the body turn
// (QTransform A * B applies A first), as in DibujarTiluk. Half an outline width is added for the
// pen. Example: with both legs straight down and no turn, the ankle is at 38, the shoe's bottom at
// 49, and the result 50.1.
double BajoDeLosPies(const Pose& pose) {
    QTransform cuerpo;
    cuerpo.rotate(pose.giro);
    double bajo = -1e9;
    const Extremidad piernas[] = {Calcular({-8.5, -2}, pose.piernaIzq, kMuslo, kEspinilla),
                                  Calcular({8.5, -2}, pose.piernaDer, kMuslo, kEspinilla)};
    const double angulos[] = {pose.piernaIzq.abajo, pose.piernaDer.abajo};
    for (int i = 0; i < 2; ++i) {
        const QTransform t = MarcoTobillo(piernas[i], angulos[i]) * cuerpo;
        const QPolygonF contorno = Zapato(i == 0 ? -1 : 1).toFillPolygon(t);
        for (const QPointF& q : contorno) bajo = std::max(bajo, q.y());
    }
    return bajo + kTrazo / 2;
}

}  // namespace medios
