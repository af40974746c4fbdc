/*
 * Paints the game's scenery with QPainter: six landscapes picked by number, the background of sky
 * and ledge, and the strips for the ledge and the precipice. Each landscape starts a canvas kAncho
 * pixels wide, seeds its own Azar with a fixed number, and lays down a sky gradient, clouds and a
 * sun or moon. Ridges, water, plants and buildings follow, drawn with the shared helpers. Each
 * then ends with the same late steps: mist over the message area, a boulder at the bottom left,
 * and a veil over the caption zones. Anything painted after the veil stays sharp on top of it.
 */
#include "media/Escenario.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "media/Azar.h"
#include "media/Cielo.h"
#include "media/Fondos.h"
#include "media/Paisaje.h"

namespace medios {

namespace {

// Width of every landscape and of the mask and veil that Velo builds over it.
constexpr int kAncho = 570;

// Where the status line is read, in the scenery's own pixels: mist goes there.
const QRectF kZonaMensaje(176, 122, 410, 190);

// Where the window's black captions stand over the scenery ("Fallos:"; "Palabra:" and
// "Nivel:"; "Modo", "Tiluks:" and "Plenos:"), in the scenery's own pixels: a light veil
// keeps them calm and readable on every scene.
const QRectF kZonasRotulos[] = {{-20, -6, 150, 76}, {-20, 128, 166, 146}, {-20, 270, 620, 100}};

// One pass of a box blur, three pixels wide, over an alpha mask.
QImage Difuminar(const QImage& mascara) {
    // Reads from the untouched input and writes into a copy, so each pixel averages its original
    // neighbours and not ones already blurred in this pass.
    QImage salida = mascara;
    const int w = mascara.width(), h = mascara.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int suma = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    // Neighbours outside the image are skipped and n counts only the pixels used,
                    // so a corner averages 4 and an edge 6. The centre is always counted, so n is
                    // never zero.
                    if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
                    // Takes one byte per pixel, which holds for the Format_Alpha8 mask that Velo
                    // passes.
                    suma += mascara.constScanLine(yy)[xx];
                    ++n;
                }
            }
            salida.scanLine(y)[x] = static_cast<uchar>(suma / n);
        }
    }
    return salida;
}

// A light mist over the zones, full in their middle and fading out softly around them: the
// zones are drawn small, blurred and scaled up again.
void Velo(QPainter& p, int alto, const QColor& color, double opacidad) {
    // The mask is built at one sixth scale: 570/6+1 = 96 by 360/6+1 = 61 pixels. Three passes of
    // three-wide blur spread each zone edge by 3 mask pixels, about 18 scenery pixels once scaled
    // up, which gives the soft fade at little cost.
    constexpr int kPaso = 6;
    QImage mascara(kAncho / kPaso + 1, alto / kPaso + 1, QImage::Format_Alpha8);
    mascara.fill(Qt::transparent);
    {
        QPainter m(&mascara);
        m.setRenderHint(QPainter::Antialiasing, true);
        // The zones are given in scenery pixels, so this scale maps them onto the small mask.
        m.scale(1.0 / kPaso, 1.0 / kPaso);
        m.setPen(Qt::NoPen);
        m.setBrush(Qt::black);
        for (const QRectF& zona : kZonasRotulos) m.drawRoundedRect(zona, 16, 16);
    }
    for (int k = 0; k < 3; ++k) mascara = Difuminar(mascara);
    QImage velo(kAncho, alto, QImage::Format_ARGB32_Premultiplied);
    velo.fill(color);
    {
        QPainter v(&velo);
        v.setRenderHint(QPainter::SmoothPixmapTransform, true);
        // DestinationIn keeps the veil's colour and takes its alpha from the mask, which is
        // stretched back to full size with smoothing. The veil is therefore solid in the middle of
        // the zones and clear away from them.
        v.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        v.drawImage(QRectF(0, 0, kAncho, alto), mascara);
    }
    p.save();
    // Opacity caps the strength even where the mask is full; the scenes pass 0.7 to 0.8.
    p.setOpacity(opacidad);
    p.drawImage(0, 0, velo);
    p.restore();
}

void Rellenar(QPainter& p, const QPainterPath& forma, const QColor& arriba, const QColor& abajo) {
    const QRectF caja = forma.boundingRect();
    // The gradient spans the path's bounding box, so arriba is the colour at the shape's highest
    // point and abajo at its lowest, wherever the shape sits.
    QLinearGradient g(caja.topLeft(), caja.bottomLeft());
    g.setColorAt(0.0, arriba);
    g.setColorAt(1.0, abajo);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(forma);
}

// A boulder at the bottom left, in front of the scene. The scenery ends at the precipice's
// picture, which is the rock face: no rock of its own reaches under the failure boxes, the
// letter boxes or the figures at its right end.
void Peña(QPainter& p, int alto, const QColor& luz, const QColor& sombra, std::uint64_t semilla) {
    // Two generators, seeded from the caller's number and the next one, so each scene's boulder
    // gets its own outline and texture.
    Azar azar(semilla);
    Ruido ruido(semilla + 1);
    // Starts 2 pixels past the left and bottom edges so no unpainted seam shows along them.
    QPainterPath peña(QPointF(-2, alto + 2));
    peña.lineTo(-2, alto - 70);
    // The top edge falls as x²/220 plus noise. It starts 70 pixels above the bottom at x 0 and
    // drops 14400/220 ≈ 65 by x 120, ending about 5 above the bottom. The path then closes down to
    // the bottom at x 130.
    for (double x = 0; x <= 120; x += 4) {
        const double y = alto - 70 + x * x / 220 + ruido.En(x / 9.0 + 40) * 5;
        peña.lineTo(x, y);
    }
    peña.lineTo(130, alto + 2);
    peña.closeSubpath();
    Roca(p, peña, luz, sombra, azar, false);
}

void Pajaros(QPainter& p, QPointF desde, int cuantos, double tam, const QColor& color, Azar& azar) {
    // Birds run left to right 3.2 sizes apart, so size 5 gives 16-pixel steps. Each is nudged up
    // to 3 pixels sideways and 6 up or down, and scaled by 0.8 to 1.15.
    for (int i = 0; i < cuantos; ++i)
        Pajaro(p, desde + QPointF(i * tam * 3.2 + azar.Entre(-3, 3), azar.Entre(-6, 6)),
               tam * azar.Entre(0.8, 1.15), color);
}

// 2, words 1 to 5: a spring morning over a green valley.
QImage Manana() {
    const int alto = 360;
    QImage i = Lienzo(kAncho, alto, Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(2);
    Degradado(p, QRectF(0, 0, kAncho, 230),
              {QColor(122, 192, 246), QColor(178, 222, 250), QColor(236, 246, 240)});
    Sol(p, QPointF(470, 34), 16, QColor(255, 248, 200), QColor(255, 250, 215, 170));
    Nube(p, QPointF(70, 34), 110, Qt::white, QColor(214, 228, 244), azar);
    Nube(p, QPointF(300, 26), 120, Qt::white, QColor(214, 228, 244), azar);
    Nube(p, QPointF(410, 112), 70, Qt::white, QColor(220, 232, 246), azar);
    Nube(p, QPointF(150, 128), 56, Qt::white, QColor(220, 232, 246), azar);
    Rellenar(p, Cresta(kAncho, 176, 34, 80, alto, 21), QColor(160, 192, 222),
             QColor(190, 214, 230));
    Rellenar(p, Cresta(kAncho, 208, 26, 60, alto, 22), QColor(122, 178, 168),
             QColor(150, 196, 176));
    const QPainterPath colinas = Cresta(kAncho, 246, 24, 110, alto, 23, 3);
    Rellenar(p, colinas, QColor(128, 196, 96), QColor(92, 164, 72));
    // Sixteen trees about 29 apart from x 60. For each, y walks down from 240 until it meets the
    // hill outline, and the tree stands 6 pixels below that first hill row. If no hill lies under
    // x, the walk stops at alto.
    for (int k = 0; k < 16; ++k) {
        const double x = 60 + k * 29 + azar.Entre(-8, 8);
        double y = 240;
        while (y < alto && !colinas.contains(QPointF(x, y))) y += 1;
        Arbol(p, QPointF(x, y + 6), azar.Entre(18, 26), QColor(70, 150, 60));
    }
    // The river, winding down from the far hills.
    QPainterPath rio(QPointF(300, 262));
    rio.cubicTo(QPointF(250, 285), QPointF(380, 300), QPointF(300, 330));
    rio.cubicTo(QPointF(260, 345), QPointF(250, 352), QPointF(250, 362));
    rio.lineTo(360, 362);
    rio.cubicTo(QPointF(350, 345), QPointF(420, 320), QPointF(350, 300));
    rio.cubicTo(QPointF(300, 285), QPointF(320, 270), QPointF(306, 262));
    rio.closeSubpath();
    Rellenar(p, rio, QColor(170, 214, 240), QColor(90, 160, 220));
    Ondas(p, QRectF(262, 300, 110, 60), 18, QColor(230, 246, 255), azar);
    Flores(p, QRectF(10, 275, 230, 80), 90, azar);
    Flores(p, QRectF(370, 290, 140, 65), 50, azar);
    // Mist, birds, boulder and veil come last and in this order, so the caption veil lies over the
    // boulder as well as over the landscape.
    Neblina(p, kZonaMensaje, QColor(252, 255, 248), 0.55);
    Pajaros(p, QPointF(200, 66), 3, 5, QColor(70, 80, 100), azar);
    Peña(p, alto, QColor(196, 150, 104), QColor(128, 90, 60), 2);
    Velo(p, alto, QColor(252, 255, 248), 0.7);
    return i;
}

// 3, words 6 to 10: snowy peaks, a pine forest and a lake fed by a waterfall.
QImage Montana() {
    const int alto = 360;
    QImage i = Lienzo(kAncho, alto, Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(3);
    Degradado(p, QRectF(0, 0, kAncho, 220),
              {QColor(92, 168, 236), QColor(160, 208, 248), QColor(226, 240, 250)});
    Nube(p, QPointF(80, 40), 120, Qt::white, QColor(210, 224, 242), azar);
    Nube(p, QPointF(380, 30), 90, Qt::white, QColor(210, 224, 242), azar);
    // Peaks with snow on their tops.
    const QPainterPath picos = Cresta(kAncho, 150, 60, 70, alto, 31, 5);
    Rellenar(p, picos, QColor(150, 160, 196), QColor(176, 186, 214));
    // The snow is clipped to the peaks' outline so it whitens only their upper part. save and
    // restore drop the clip before the forest.
    p.save();
    p.setClipPath(picos);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 252, 255));
    p.drawPath(Cresta(kAncho, 150, 6, 26, 0, 32, 3));  // above the snow line
    p.restore();
    Rellenar(p, Cresta(kAncho, 206, 22, 50, alto, 34), QColor(86, 140, 120), QColor(70, 120, 100));
    // Forty-six pines 12.5 apart cover x 0 to about 562, the whole width.
    for (int k = 0; k < 46; ++k) {
        const double x = k * 12.5 + azar.Entre(-4, 4);
        Pino(p, QPointF(x, 228 + azar.Entre(-8, 8)), azar.Entre(26, 40), QColor(52, 116, 84));
    }
    // The lake.
    QPainterPath lago;
    lago.addEllipse(QPointF(300, 290), 200, 42);
    Rellenar(p, lago, QColor(140, 200, 236), QColor(80, 150, 210));
    Ondas(p, QRectF(150, 262, 300, 50), 36, QColor(225, 245, 255), azar);
    const QPainterPath orilla = Cresta(kAncho, 330, 10, 60, alto, 35);
    Rellenar(p, orilla, QColor(100, 168, 84), QColor(70, 130, 60));
    for (int k = 0; k < 12; ++k)
        Pino(p, QPointF(140 + k * 26 + azar.Entre(-6, 6), 352), azar.Entre(30, 44),
             QColor(40, 100, 70));
    Neblina(p, kZonaMensaje, QColor(250, 253, 255), 0.55);
    Pajaros(p, QPointF(250, 70), 2, 6, QColor(60, 70, 90), azar);
    Peña(p, alto, QColor(170, 160, 150), QColor(104, 96, 92), 3);
    Velo(p, alto, QColor(250, 253, 255), 0.7);
    // The waterfall pours from the mountainside into the lake.
    p.save();
    p.translate(-80, 0);
    QLinearGradient agua(QPointF(500, 0), QPointF(530, 0));
    agua.setColorAt(0.0, QColor(200, 235, 255, 230));
    agua.setColorAt(0.5, QColor(255, 255, 255, 240));
    agua.setColorAt(1.0, QColor(170, 215, 245, 230));
    QPainterPath cascada(QPointF(514, 150));
    cascada.cubicTo(QPointF(505, 170), QPointF(500, 240), QPointF(490, 300));
    cascada.lineTo(516, 300);
    cascada.cubicTo(QPointF(518, 240), QPointF(526, 170), QPointF(530, 150));
    cascada.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(agua);
    p.drawPath(cascada);
    p.setPen(QPen(QColor(150, 200, 235), 1.0));
    // Five streaks start 3 pixels apart, each 9 lower than the last, and all end at y 290.
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(512 + k * 3, 170 + k * 9), QPointF(500 + k * 3, 290));
    // Spray where the water meets the lake; it is still under the -80 shift, so it lands at x 420.
    Nube(p, QPointF(500, 302), 44, Qt::white, QColor(200, 226, 246), azar);
    p.restore();
    return i;
}

// 4, words 11 to 15: a canyon of red rock under a hot sky.
QImage Canon() {
    const int alto = 361;
    QImage i = Lienzo(kAncho, alto, Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(4);
    Degradado(p, QRectF(0, 0, kAncho, 280),
              {QColor(136, 196, 236), QColor(206, 226, 236), QColor(252, 236, 206),
               QColor(250, 226, 190)});
    Sol(p, QPointF(90, 30), 15, QColor(255, 250, 220), QColor(255, 244, 200, 190));
    Nube(p, QPointF(330, 40), 90, QColor(255, 252, 246), QColor(236, 222, 212), azar);
    // Far mesas: flat tops and steep sides.
    auto meseta = [&](double x0, double x1, double arriba, const QColor& c1, const QColor& c2) {
        QPainterPath m(QPointF(x0 - 18, alto));
        m.lineTo(x0, arriba + 8);
        m.lineTo(x0 + 6, arriba);
        m.lineTo(x1 - 6, arriba);
        m.lineTo(x1, arriba + 8);
        m.lineTo(x1 + 18, alto);
        m.closeSubpath();
        Roca(p, m, c1, c2, azar, true);
    };
    meseta(40, 170, 150, QColor(236, 170, 130), QColor(214, 140, 108));
    meseta(330, 470, 140, QColor(236, 170, 130), QColor(214, 140, 108));
    // The lower, darker middle mesa is drawn last so it stands in front of the other two.
    meseta(200, 280, 176, QColor(226, 142, 96), QColor(196, 112, 76));
    const QPainterPath suelo = Cresta(kAncho, 268, 10, 90, alto, 41);
    Rellenar(p, suelo, QColor(236, 196, 140), QColor(214, 160, 108));
    // A dry riverbed.
    QPainterPath cauce(QPointF(180, 361));
    cauce.cubicTo(QPointF(250, 320), QPointF(330, 300), QPointF(300, 270));
    cauce.lineTo(312, 270);
    cauce.cubicTo(QPointF(360, 300), QPointF(300, 330), QPointF(280, 361));
    cauce.closeSubpath();
    Rellenar(p, cauce, QColor(222, 178, 124), QColor(200, 150, 100));
    Cactus(p, QPointF(160, 318), 30, QColor(96, 150, 80));
    Cactus(p, QPointF(440, 300), 24, QColor(96, 150, 80));
    Cactus(p, QPointF(380, 342), 34, QColor(88, 140, 74));
    Neblina(p, kZonaMensaje, QColor(255, 250, 238), 0.55);
    Pajaros(p, QPointF(240, 80), 2, 7, QColor(80, 60, 50), azar);
    Peña(p, alto, QColor(218, 128, 84), QColor(150, 76, 46), 4);
    Velo(p, alto, QColor(255, 250, 238), 0.7);
    return i;
}

// 1, words 16 to 20: chalk cliffs over the sea, a lighthouse and a sail.
QImage Mar() {
    const int alto = 360;
    QImage i = Lienzo(kAncho, alto, Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(1);
    Degradado(p, QRectF(0, 0, kAncho, 200),
              {QColor(110, 180, 236), QColor(172, 214, 246), QColor(238, 240, 236)});
    Nube(p, QPointF(90, 36), 120, Qt::white, QColor(216, 226, 240), azar);
    Nube(p, QPointF(330, 40), 100, Qt::white, QColor(216, 226, 240), azar);
    Nube(p, QPointF(450, 120), 60, Qt::white, QColor(222, 230, 244), azar);
    // The sea from the horizon down.
    Degradado(p, QRectF(0, 190, kAncho, alto - 190),
              {QColor(120, 180, 220), QColor(60, 130, 196), QColor(40, 100, 170)});
    Ondas(p, QRectF(0, 196, kAncho, alto - 196), 140, QColor(220, 240, 255, 200), azar);
    // Far cliffs with a lighthouse.
    QPainterPath lejos(QPointF(0, 206));
    lejos.lineTo(0, 168);
    lejos.cubicTo(QPointF(40, 162), QPointF(100, 164), QPointF(150, 176));
    lejos.lineTo(170, 206);
    lejos.closeSubpath();
    Rellenar(p, lejos, QColor(236, 236, 226), QColor(204, 206, 200));
    // A grass strip on the cliff top, then the tower: a white body, two red bands, a red gallery 2
    // pixels wider on each side, and a yellow lamp.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 170, 90));
    p.drawRect(QRectF(0, 164, 150, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(60, 134, 9, 30));
    p.setBrush(QColor(210, 50, 50));
    p.drawRect(QRectF(60, 142, 9, 6));
    p.drawRect(QRectF(60, 154, 9, 5));
    p.drawRect(QRectF(58, 128, 13, 6));
    p.setBrush(QColor(255, 240, 150));
    p.drawEllipse(QPointF(64.5, 131), 3, 2.5);
    // A sailing boat.
    p.setBrush(QColor(150, 80, 50));
    // The hull is 32 pixels wide at the deck and 22 at the keel. The mainsail rises 28 pixels from
    // it and the jib leans the other way.
    QPainterPath casco(QPointF(318, 236));
    casco.lineTo(350, 236);
    casco.lineTo(344, 242);
    casco.lineTo(322, 242);
    casco.closeSubpath();
    p.drawPath(casco);
    p.setBrush(Qt::white);
    QPainterPath vela(QPointF(334, 234));
    vela.lineTo(334, 206);
    vela.lineTo(349, 232);
    vela.closeSubpath();
    p.drawPath(vela);
    p.setBrush(QColor(230, 80, 70));
    QPainterPath foque(QPointF(332, 234));
    foque.lineTo(332, 212);
    foque.lineTo(322, 232);
    foque.closeSubpath();
    p.drawPath(foque);
    Neblina(p, kZonaMensaje, QColor(250, 252, 255), 0.55);
    const QColor gaviota(80, 90, 110);
    Pajaro(p, QPointF(220, 80), 7, gaviota);
    Pajaro(p, QPointF(250, 92), 5, gaviota);
    Pajaro(p, QPointF(420, 70), 6, gaviota);
    Peña(p, alto, QColor(244, 242, 232), QColor(190, 186, 172), 1);
    Velo(p, alto, QColor(250, 252, 255), 0.7);
    // Surf at the foot of the wall.
    Nube(p, QPointF(512, 356), 60, Qt::white, QColor(196, 220, 240), azar);
    return i;
}

// 5, words 21 to 25: sunset behind violet mountains.
QImage Atardecer() {
    const int alto = 360;
    QImage i = Lienzo(kAncho, alto, Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(5);
    Degradado(p, QRectF(0, 0, kAncho, 240),
              {QColor(170, 160, 220), QColor(236, 206, 222), QColor(255, 226, 196),
               QColor(255, 206, 140)});
    // The sun sits low at y 198 and is painted before the ridges, so they are drawn over it.
    Sol(p, QPointF(250, 198), 26, QColor(255, 236, 160), QColor(255, 214, 150, 200));
    Nube(p, QPointF(80, 36), 110, QColor(255, 228, 236), QColor(220, 170, 200), azar);
    Nube(p, QPointF(400, 40), 100, QColor(255, 228, 236), QColor(220, 170, 200), azar);
    Nube(p, QPointF(160, 150), 70, QColor(255, 222, 200), QColor(236, 170, 170), azar);
    Rellenar(p, Cresta(kAncho, 196, 30, 70, alto, 51), QColor(186, 150, 196),
             QColor(200, 170, 206));
    Rellenar(p, Cresta(kAncho, 232, 24, 55, alto, 52), QColor(142, 108, 162),
             QColor(156, 122, 170));
    const QPainterPath valle = Cresta(kAncho, 272, 16, 80, alto, 53);
    Rellenar(p, valle, QColor(108, 84, 132), QColor(84, 64, 108));
    // The river catches the last light.
    QPainterPath rio(QPointF(236, 280));
    rio.cubicTo(QPointF(200, 310), QPointF(300, 330), QPointF(260, 362));
    rio.lineTo(320, 362);
    rio.cubicTo(QPointF(340, 330), QPointF(250, 306), QPointF(262, 280));
    rio.closeSubpath();
    Rellenar(p, rio, QColor(255, 214, 150), QColor(240, 150, 120));
    // Ten trees about 50 apart from x 30, placed at y 294 to 310.
    for (int k = 0; k < 10; ++k)
        Arbol(p, QPointF(30 + k * 50 + azar.Entre(-10, 10), 300 + azar.Entre(-6, 10)),
              azar.Entre(20, 28), QColor(70, 56, 96));
    Neblina(p, kZonaMensaje, QColor(255, 246, 240), 0.55);
    Pajaros(p, QPointF(300, 90), 4, 5, QColor(90, 60, 90), azar);
    Peña(p, alto, QColor(186, 120, 110), QColor(100, 64, 80), 5);
    Velo(p, alto, QColor(255, 246, 240), 0.75);
    return i;
}

// 6, words 26 to 30: a moonlit night, the last stretch.
QImage Noche() {
    const int alto = 361;
    QImage i = Lienzo(kAncho, alto, Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(6);
    Degradado(
        p, QRectF(0, 0, kAncho, 250),
        {QColor(64, 76, 140), QColor(120, 130, 196), QColor(180, 180, 226), QColor(206, 196, 226)});
    Estrellas(p, QRectF(0, 0, kAncho, 150), 110, azar);
    Luna(p, QPointF(46, 34), 24);
    // Thin moonlit clouds where the letters stand.
    for (int k = 0; k < 5; ++k)
        Neblina(p, QRectF(k * 130 - 40, 62 + (k % 2) * 14, 220, 60), QColor(236, 234, 250), 0.55);
    Rellenar(p, Cresta(kAncho, 190, 40, 70, alto, 61, 5), QColor(110, 116, 170),
             QColor(120, 126, 176));
    // Built with the same arguments as the range filled just above, to clip the snow gradient to
    // that range. The gradient fades from pale at y 140 to clear at 190.
    const QPainterPath nieve = Cresta(kAncho, 190, 40, 70, alto, 61, 5);
    p.save();
    p.setClipPath(nieve);
    Degradado(p, QRectF(0, 140, kAncho, 50), {QColor(226, 232, 250), QColor(226, 232, 250, 0)});
    p.restore();
    Rellenar(p, Cresta(kAncho, 236, 20, 55, alto, 62), QColor(70, 78, 130), QColor(60, 66, 116));
    const QPainterPath valle = Cresta(kAncho, 284, 14, 80, alto, 63);
    Rellenar(p, valle, QColor(48, 60, 100), QColor(36, 44, 80));
    // A village with lit windows, and fireflies.
    for (int k = 0; k < 7; ++k) {
        // Seven houses about 44 apart from x 150. Each is 18 by 13, with a roof 3 pixels wider on
        // each side and two lit windows 4 pixels square.
        const double x = 150 + k * 44 + azar.Entre(-8, 8);
        const double y = 300 + azar.Entre(-4, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 130));
        p.drawRect(QRectF(x, y, 18, 13));
        QPainterPath tejado(QPointF(x - 3, y));
        tejado.lineTo(x + 9, y - 9);
        tejado.lineTo(x + 21, y);
        tejado.closeSubpath();
        p.setBrush(QColor(140, 80, 90));
        p.drawPath(tejado);
        p.setBrush(QColor(255, 220, 120));
        p.drawRect(QRectF(x + 4, y + 4, 4, 4));
        p.drawRect(QRectF(x + 11, y + 4, 4, 4));
    }
    Neblina(p, kZonaMensaje, QColor(236, 236, 252), 0.72);
    // Fourteen fireflies, each a tiny sun of radius 1.2, scattered over x 20 to 500 and y 250 to
    // 350. They come after the message mist so it does not cover them.
    for (int k = 0; k < 14; ++k) {
        const QPointF c(azar.Entre(20, 500), azar.Entre(250, 350));
        Sol(p, c, 1.2, QColor(255, 255, 180), QColor(240, 255, 150, 90));
    }
    Peña(p, alto, QColor(120, 120, 156), QColor(60, 60, 92), 6);
    Velo(p, alto, QColor(236, 236, 252), 0.8);
    return i;
}

}  // namespace

// Scenes 1 to 5 map to their landscapes. Every other number, 6 or out of range, gives the night.
QImage Escenario(int n) {
    switch (n) {
        case 1:
            return Mar();
        case 2:
            return Manana();
        case 3:
            return Montana();
        case 4:
            return Canon();
        case 5:
            return Atardecer();
        default:
            return Noche();
    }
}

QImage Fondo() {
    // The calm sky where Tiluk and the pusher move and where he falls beside the precipice;
    // from row 167, the grass and earth of the ledge, so his feet meet the grass with no gap
    // above the ledge's own picture.
    QImage i(794, 548, QImage::Format_ARGB32_Premultiplied);
    i.fill(kCielo);
    QPainter p(&i);
    Azar azar(7);
    QPainterPath tierra;
    // The earth starts at y 175, under the 8 grass rows from 167 to 174 painted below. The rect
    // starts 2 pixels left of the edge and runs past the clip, so its outline never shows.
    tierra.addRect(QRectF(-2, 175, 576, 375));
    // The clip keeps the earth and the grass inside the first 572 columns, from row 167 down.
    p.setClipRect(QRectF(0, 167, 572, 381));
    Roca(p, tierra, QColor(176, 128, 84), QColor(120, 84, 54), azar, false);
    p.fillRect(QRectF(0, 167, 572, 8), QColor(96, 176, 64));
    // The grass row runs on above the ledge's flat top, past the scenery, to where it rounds.
    p.setClipping(false);
    // One row, from x 572 to 592.
    p.fillRect(QRectF(572, 167, 21, 1), QColor(96, 176, 64));
    return i;
}

QImage Repisa() {
    // A strip 601 by 31 on white. The earth starts at y 4 and the turf at y -1, so the turf's flat
    // top covers row 0.
    constexpr int ancho = 601, alto = 31;
    QImage i(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(8);
    Ruido ruido(8);
    // Earth and stones, rounding off at the right end where the precipice begins.
    QPainterPath tierra(QPointF(-2, 4));
    tierra.lineTo(ancho - 12, 4);
    // The top-right corner rounds over the last 12 pixels, from x 589 to 602, down to y 16.
    tierra.quadTo(QPointF(ancho + 1, 4), QPointF(ancho + 1, 16));
    tierra.lineTo(ancho + 1, alto + 2);
    tierra.lineTo(-2, alto + 2);
    tierra.closeSubpath();
    Roca(p, tierra, QColor(178, 130, 86), QColor(122, 86, 56), azar, false);
    // The turf: flat on top, where Tiluk's feet rest, ragged underneath.
    QPainterPath cesped(QPointF(-2, -1));
    cesped.lineTo(ancho - 12, -1);
    cesped.quadTo(QPointF(ancho + 1, -1), QPointF(ancho + 1, 9));
    // Walks back right to left along the turf's underside, near y 8 with noise scaled by 2.2, and
    // closes the shape.
    for (double x = ancho - 2; x >= -2; x -= 3) cesped.lineTo(x, 8 + ruido.En(x / 7.0 + 20) * 2.2);
    cesped.closeSubpath();
    QLinearGradient verde(QPointF(0, 0), QPointF(0, 10));
    verde.setColorAt(0.0, QColor(110, 190, 72));
    verde.setColorAt(1.0, QColor(66, 140, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(verde);
    p.drawPath(cesped);
    // Row 0 in the same green as the ledge row in Fondo, stopping 10 pixels short of the rounded
    // end.
    p.fillRect(QRectF(0, 0, ancho - 10, 1), QColor(96, 176, 64));
    // Blades and roots hanging over the earth.
    p.setPen(QPen(QColor(60, 130, 44), 1.0));
    for (double x = 2; x < ancho - 8; x += azar.Entre(3.0, 6.0)) {
        // Uses the same noise input as the turf's underside, x/7+20, so each blade starts on that
        // ragged edge.
        const double y = 8 + ruido.En(x / 7.0 + 20) * 2.2;
        p.drawLine(QPointF(x, y - 1), QPointF(x + azar.Entre(-1.5, 1.5), y + azar.Entre(1.0, 4.0)));
    }
    // Flowers only in the thin band from y 2 to 6, on top of the turf.
    Flores(p, QRectF(4, 2, ancho - 30, 4), 40, azar);
    return i;
}

QImage Precipicio() {
    // The rock face is 31 wide and 353 tall, on white.
    constexpr int ancho = 31, alto = 353;
    QImage i(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    i.fill(Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(9);
    Ruido ruido(9);
    // The face of the precipice: its right edge is broken rock against the void.
    QPainterPath cara(QPointF(-2, -2));
    cara.lineTo(ancho + 1, -2);
    for (double y = 0; y <= alto + 2; y += 3)
        cara.lineTo(ancho - 4 + ruido.En(y / 12.0) * 3 + ruido.En(y / 3.0) * 1.0 - y * 0.015, y);
    cara.lineTo(-2, alto + 2);
    cara.closeSubpath();
    Roca(p, cara, QColor(176, 128, 84), QColor(110, 76, 50), azar, true);
    // Shade on the side that faces the play area.
    QLinearGradient sombra(QPointF(0, 0), QPointF(8, 0));
    sombra.setColorAt(0.0, QColor(40, 24, 12, 130));
    sombra.setColorAt(1.0, QColor(40, 24, 12, 0));
    // The shade fades from dark at x 0 to clear at x 8.
    p.fillRect(QRectF(0, 0, 8, alto), sombra);
    // Six tufts about 55 apart from y 30, each nudged up to 10 pixels and centred 6 pixels in from
    // the right edge.
    for (int k = 0; k < 6; ++k) {
        const double y = 30 + k * 55 + azar.Entre(-10, 10);
        QPainterPath mata;
        mata.addEllipse(QPointF(ancho - 6, y), 4, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 160, 70));
        p.drawPath(mata);
    }
    return i;
}

}  // namespace medios
