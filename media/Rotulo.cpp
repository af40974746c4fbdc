/*
 * Draws the title word from stroke letters instead of a font. Letra gives each letter's centreline
 * and AnchoLetra its advance width. RotuloTiluk widens each centreline into an outline, tilts it
 * and paints it in layers inside one save and restore, so the caller's painter state comes back
 * unchanged.
 */
#include "media/Rotulo.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QTransform>
#include <algorithm>

namespace medios {

namespace {

// Each letter as strokes in a 60 x 80 box, drawn with a thick round pen.
QPainterPath Letra(char c) {
    QPainterPath t;
    // Any character other than T, I, L or U falls to the default branch and is drawn as K.
    switch (c) {
        case 'T':
            t.moveTo(0, 0);
            t.lineTo(60, 0);
            t.moveTo(30, 0);
            t.lineTo(30, 80);
            break;
        case 'I':
            t.moveTo(10, 0);
            t.lineTo(10, 80);
            break;
        case 'L':
            t.moveTo(0, 0);
            t.lineTo(0, 80);
            t.lineTo(48, 80);
            break;
        case 'U':
            t.moveTo(0, 0);
            t.lineTo(0, 50);
            t.cubicTo(0, 88, 54, 88, 54, 50);
            t.lineTo(54, 0);
            break;
        default:  // K
            t.moveTo(0, 0);
            t.lineTo(0, 80);
            t.moveTo(50, 0);
            t.lineTo(6, 42);
            t.moveTo(18, 32);
            t.lineTo(54, 80);
            break;
    }
    return t;
}

double AnchoLetra(char c) {
    return c == 'I' ? 20 : c == 'T' ? 60 : c == 'L' ? 48 : 54;
}

}  // namespace

void RotuloTiluk(QPainter& p, const QRectF& caja) {
    const char letras[] = "TILUK";
    constexpr double grosor = 22, separa = 34;
    double total = 0;
    // Worked out: the widths 60+20+48+54+54 = 236 plus four gaps of 34 make the row 372 units
    // wide.
    for (int i = 0; i < 5; ++i) total += AnchoLetra(letras[i]) + (i < 4 ? separa : 0);
    const double alto = 80 + grosor;
    // Fits the row, padded by the stroke width and a margin, at one uniform scale: an 820 by 200
    // box gives min(820/410, 200/122) ≈ 1.64, so the height limits it.
    const double escala =
        std::min(caja.width() / (total + grosor + 16), caja.height() / (alto + 20));
    const QColor tinta(58, 34, 22);

    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(caja.center());
    p.scale(escala, escala);
    // Centres the row horizontally and the 80-high letters vertically on the box centre.
    p.translate(-total / 2, -40);
    QPainterPathStroker trazo;
    trazo.setWidth(grosor);
    trazo.setCapStyle(Qt::RoundCap);
    trazo.setJoinStyle(Qt::RoundJoin);
    const QColor colores[] = {QColor(232, 52, 44), QColor(255, 176, 0), QColor(60, 170, 70),
                              QColor(40, 120, 220), QColor(232, 52, 44)};
    double x = 0;
    for (int i = 0; i < 5; ++i) {
        QTransform t;
        // Rotates each letter about the middle of its top edge; even letters rise and lean one
        // way, odd ones drop and lean the other.
        t.translate(x + AnchoLetra(letras[i]) / 2, i % 2 == 0 ? -4 : 6);
        t.rotate(i % 2 == 0 ? -6 : 5);
        t.translate(-AnchoLetra(letras[i]) / 2, 0);
        const QPainterPath forma = t.map(trazo.createStroke(Letra(letras[i])).simplified());
        // Shadow, white sticker edge, dark outline, colour, shine.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 60));
        p.drawPath(forma.translated(5, 7));
        p.setPen(QPen(Qt::white, 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::white);
        p.drawPath(forma);
        QLinearGradient g(0, -10, 0, 95);
        g.setColorAt(0.0, colores[i].lighter(135));
        g.setColorAt(0.5, colores[i]);
        g.setColorAt(1.0, colores[i].darker(125));
        p.setPen(QPen(tinta, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(g);
        p.drawPath(forma);
        p.save();
        p.setClipPath(forma);
        p.setPen(QPen(QColor(255, 255, 255, 140), 4, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The shine is the letter's centreline moved 4 up and left and clipped to its outline, so
        // it never leaves the letter.
        p.drawPath(t.map(Letra(letras[i])).translated(-4, -4));
        p.restore();
        x += AnchoLetra(letras[i]) + separa;
    }
    p.restore();
}

}  // namespace medios
