/*
 * Paints the fixed-size pictures of the other windows into QImages. Each public function makes a
 * canvas with Lienzo, opens a QPainter on it and draws back to front, so later calls cover earlier
 * ones. Scenery comes from the Paisaje pieces, decorations such as Confeti, Rayos and Destello
 * from the other media headers, and Tiluk himself from DibujarTiluk with a Pose. Images with
 * random details seed their own Azar with a fixed number and pass that one object to each such
 * call in order. Small helpers build the waving pose, the cup, the ledge, the pusher and the
 * framed card.
 */
#include "media/Pantallas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "media/Adornos.h"
#include "media/Azar.h"
#include "media/Cielo.h"
#include "media/Fondos.h"
#include "media/Paisaje.h"
#include "media/Personaje.h"
#include "media/Rotulo.h"

namespace medios {

namespace {

// The waving pose shared by the splash and its card. Limb angles are degrees from straight down,
// growing towards +x. The left arm at -18/-8 hangs slightly outwards. The right arm at 118 then
// 158 goes out and up: 158 gives a direction of about (0.37, -0.93), so the hand is raised.
// brazosDelante paints both arms over the head, and the head leans 5 degrees.
Pose Saludo() {
    Pose pose;
    pose.brazoIzq = {-18, -8};
    pose.brazoDer = {118, 158};
    pose.brazosDelante = true;
    pose.cabeza = 5;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::Risa;
    return pose;
}

// A golden cup standing on `base`.
void Copa(QPainter& p, QPointF base) {
    // Horizontal gradient across the bowl's 40-unit width, light on the left and dark on the
    // right.
    QLinearGradient oro(base + QPointF(-20, 0), base + QPointF(20, 0));
    oro.setColorAt(0.0, QColor(255, 236, 140));
    oro.setColorAt(0.5, QColor(250, 196, 40));
    oro.setColorAt(1.0, QColor(200, 136, 20));
    p.setPen(QPen(kTinta, 1.6));
    p.setBrush(Qt::NoBrush);
    // The handles are drawn first and unfilled, so the bowl painted next hides their inner halves
    // and only the outer loops show.
    p.drawEllipse(base + QPointF(-19, -44), 8, 9);
    p.drawEllipse(base + QPointF(19, -44), 8, 9);
    p.setBrush(oro);
    // Outline relative to the base, y upwards being negative: rim at -58, curving in to a stem 6
    // wide from -24 to -12, then a foot flaring to 24 wide at the base.
    QPainterPath copa(base + QPointF(-20, -58));
    copa.lineTo(base + QPointF(20, -58));
    copa.cubicTo(base + QPointF(20, -34), base + QPointF(10, -26), base + QPointF(3, -24));
    copa.lineTo(base + QPointF(3, -12));
    copa.lineTo(base + QPointF(12, -6));
    copa.lineTo(base + QPointF(12, 0));
    copa.lineTo(base + QPointF(-12, 0));
    copa.lineTo(base + QPointF(-12, -6));
    copa.lineTo(base + QPointF(-3, -12));
    copa.lineTo(base + QPointF(-3, -24));
    copa.cubicTo(base + QPointF(-10, -26), base + QPointF(-20, -34), base + QPointF(-20, -58));
    copa.closeSubpath();
    p.drawPath(copa);
    Estrella(p, base + QPointF(0, -42), 7, QColor(255, 250, 220), 0);
    p.setPen(QPen(QColor(255, 255, 255, 180), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(-13, -54), base + QPointF(-12, -40));
}

// A grassy ledge with a rock front, ending in a precipice at `fin`.
void Saliente(QPainter& p, double arriba, double fin, double alto, Azar& azar) {
    // The rock starts at x -2 and ends at row alto+2, past the canvas edges, so no outline shows
    // at the left and bottom. Its top-right corner is rounded, and the face slants 8 units back
    // towards the bottom.
    QPainterPath roca(QPointF(-2, arriba));
    roca.lineTo(fin - 12, arriba);
    roca.quadTo(QPointF(fin, arriba), QPointF(fin, arriba + 14));
    roca.lineTo(fin - 8, alto + 2);
    roca.lineTo(-2, alto + 2);
    roca.closeSubpath();
    Roca(p, roca, QColor(184, 136, 90), QColor(116, 80, 52), azar, true);
    // The grass strip starts 2 above the rock top and reaches fin+1, one unit beyond the rock, so
    // it overhangs the edge of the precipice.
    QPainterPath cesped(QPointF(-2, arriba - 2));
    cesped.lineTo(fin - 14, arriba - 2);
    cesped.quadTo(QPointF(fin + 1, arriba - 2), QPointF(fin + 1, arriba + 8));
    cesped.lineTo(-2, arriba + 7);
    cesped.closeSubpath();
    QLinearGradient verde(QPointF(0, arriba - 2), QPointF(0, arriba + 8));
    verde.setColorAt(0.0, QColor(120, 200, 80));
    verde.setColorAt(1.0, QColor(70, 150, 50));
    p.setPen(QPen(QColor(50, 110, 40), 1.0));
    p.setBrush(verde);
    p.drawPath(cesped);
    // Tufts stop 6 short of the edge and flowers 30 short, in a 5-unit band along the grass top.
    // In Presentacion that band covers x 4 to 426, rows 296 to 301.
    Hierba(p, cesped, 0, fin - 6, QColor(80, 160, 60), azar);
    Flores(p, QRectF(4, arriba - 4, fin - 30, 5), 30, azar);
}

// The pusher: a blue plate on an arm that comes from the left.
void Empujador(QPainter& p, double placa, double arriba, double abajo, double brazo) {
    // The arm bar, 20 tall and centred on `brazo`, runs from x -4 off the left edge to the plate.
    // The 26-wide plate is drawn after it, so it covers the bar's end.
    const QColor azul(40, 80, 220), oscuro(20, 40, 130);
    p.setPen(QPen(oscuro, 2));
    QLinearGradient g(QPointF(0, brazo - 10), QPointF(0, brazo + 10));
    g.setColorAt(0.0, azul.lighter(130));
    g.setColorAt(1.0, azul.darker(115));
    p.setBrush(g);
    p.drawRect(QRectF(-4, brazo - 10, placa + 4, 20));
    QLinearGradient h(QPointF(placa, 0), QPointF(placa + 26, 0));
    h.setColorAt(0.0, azul.lighter(140));
    h.setColorAt(1.0, azul.darker(110));
    p.setBrush(h);
    p.drawRoundedRect(QRectF(placa, arriba, 26, abajo - arriba), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 210, 240));
    // Three bolts on the plate's centre line: 14 below its top, at its middle, and 14 above its
    // bottom.
    for (double y : {arriba + 14, (arriba + abajo) / 2, abajo - 14})
        p.drawEllipse(QPointF(placa + 13, y), 2.6, 2.6);
}

// A small picture of Tiluk waving in a frame, as on a card.
void Tarjeta(QPainter& p, const QRectF& r) {
    // Layers from outside in: a 1.5-unit ink frame, a 2-unit white mat, then the picture inside
    // `dentro`, clipped so nothing spills onto the frame.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kTinta);
    p.drawRect(r);
    p.setBrush(Qt::white);
    p.drawRect(r.adjusted(1.5, 1.5, -1.5, -1.5));
    const QRectF dentro = r.adjusted(3.5, 3.5, -3.5, -3.5);
    // The clip is saved and restored so it does not stay on the caller's painter.
    p.save();
    p.setClipRect(dentro);
    Degradado(p, dentro, {QColor(120, 190, 246), QColor(200, 232, 250)});
    p.setBrush(QColor(96, 176, 70));
    // An 8-unit grass band along the bottom of the picture.
    p.drawRect(QRectF(dentro.left(), dentro.bottom() - 8, dentro.width(), 8));
    const Pose pose = Saludo();
    // At 0.31 the figure fits the 34 x 57 inside of the 41 x 64 card. The hip is lifted by
    // BajoDeLosPies times the scale, so the shoes end 5 above the bottom, inside the grass band.
    constexpr double escala = 0.31;
    DibujarTiluk(
        p, pose,
        QPointF(dentro.center().x() - 2, dentro.bottom() - 5 - BajoDeLosPies(pose) * escala),
        escala);
    p.restore();
}

}  // namespace

QImage Presentacion() {
    constexpr int ancho = 629, alto = 361;
    QImage i = Lienzo(ancho, alto, Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // Fixed seed for the clouds, trees, tufts and flowers, which all draw from this one Azar in
    // the order below.
    Azar azar(20);
    Degradado(p, QRectF(0, 0, ancho, alto),
              {QColor(104, 180, 244), QColor(176, 220, 250), QColor(238, 246, 238)});
    Sol(p, QPointF(600, 30), 20, QColor(255, 248, 200), QColor(255, 250, 215, 170));
    Nube(p, QPointF(70, 60), 100, Qt::white, QColor(214, 228, 244), azar);
    Nube(p, QPointF(540, 104), 80, Qt::white, QColor(214, 228, 244), azar);
    Nube(p, QPointF(180, 170), 60, Qt::white, QColor(220, 232, 246), azar);
    // The valley far below the precipice.
    const QPainterPath montes = Cresta(ancho, 236, 26, 70, alto, 201);
    // Three ridges, back to front, each lower, flatter and greener than the last, each with its
    // own noise seed.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(164, 196, 224));
    p.drawPath(montes);
    p.setBrush(QColor(120, 182, 150));
    p.drawPath(Cresta(ancho, 276, 18, 60, alto, 202));
    p.setBrush(QColor(110, 180, 90));
    p.drawPath(Cresta(ancho, 318, 12, 80, alto, 203));
    // Nine trees about 22 apart from x 440, jittered sideways by Entre(-5, 5) and down by Entre(0,
    // 10) from the front ridge's line at 318.
    for (int k = 0; k < 9; ++k)
        Arbol(p, QPointF(440 + k * 22 + azar.Entre(-5, 5), 318 + azar.Entre(0, 10)), 16,
              QColor(70, 150, 60));
    // The ledge top is row 300 and the precipice ends at x 452. The pusher plate spans rows 156 to
    // 298, just above the grass, with its arm at row 282.
    Saliente(p, 300, 452, alto, azar);
    Empujador(p, 214, 156, 298, 282);
    const Pose pose = Saludo();
    constexpr double escala = 1.05;
    // BajoDeLosPies is at scale 1, hence the multiplication by 1.05. Lifting the hip by it rests
    // the shoes on row 300, with the shadow at 301 just under them.
    const QPointF cadera(350, 300 - BajoDeLosPies(pose) * escala);
    Sombra(p, QPointF(350, 301), 34, 4);
    DibujarTiluk(p, pose, cadera, escala);
    // Two concentric arcs beside the raised hand, radii 22 and 28, as motion lines. They are
    // placed from the hip, so moving Tiluk moves them too.
    Arco(p, cadera + QPointF(34, -70), 22, -80, -20);
    Arco(p, cadera + QPointF(34, -70), 28, -75, -30);
    RotuloTiluk(p, QRectF(118, 14, 392, 118));
    Destello(p, QPointF(126, 30), 8);
    Destello(p, QPointF(508, 120), 7);
    Destello(p, QPointF(470, 20), 5);
    return i;
}

QImage PresentacionTiluk() {
    QImage i = Lienzo(41, 64, Qt::white);
    QPainter p(&i);
    Tarjeta(p, QRectF(0, 0, 41, 64));
    return i;
}

// The badge is drawn first; the grass and figure are clipped to it; its ring is drawn last.
QImage Icono() {
    QImage i = Lienzo(64, 64, Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath circulo;
    // Radius 30.5 leaves 1.5 of margin, so the 2.4-wide ring (1.2 each side) stays inside the 64 x
    // 64 image and the corners stay transparent.
    circulo.addEllipse(QPointF(32, 32), 30.5, 30.5);
    // The gradient centre is up and left of the middle, so the badge looks lit from that side.
    QRadialGradient cielo(QPointF(26, 20), 44);
    cielo.setColorAt(0.0, QColor(190, 230, 255));
    cielo.setColorAt(1.0, QColor(70, 150, 230));
    p.setPen(Qt::NoPen);
    p.setBrush(cielo);
    p.drawPath(circulo);
    p.save();
    // Grass and figure are clipped to the badge. restore drops the clip before the ring, so the
    // ring covers the clipped edges.
    p.setClipPath(circulo);
    p.setBrush(QColor(96, 176, 70));
    p.drawRect(QRectF(0, 54, 64, 12));
    Pose pose;
    pose.boca = Boca::Risa;
    pose.cejas = Cejas::Alzadas;
    constexpr double escala = 0.68;
    // For a pose with no turn, tilt or head angle, the head's centre is 68 above the hip (neck -42
    // plus -26). A hip at 36 + 68 × 0.68 = 82.24 therefore puts the head's centre at (32, 36).
    DibujarTiluk(p, pose, QPointF(32, 36 + 68 * escala), escala);
    p.restore();
    p.setPen(QPen(kTinta, 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(circulo);
    return i;
}

QImage Nivel() {
    constexpr int ancho = 565, alto = 306;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(30);
    // Rays behind Tiluk's stage; the letter tiles stand on the plain colour below.
    QPainterPath arriba;
    // Rays are clipped to the top 246 rows. The band from 196 to 246 is then covered by a gradient
    // from transparent to kNaranja, so the rays fade into the plain colour below.
    arriba.addRect(QRectF(0, 0, ancho, 246));
    Rayos(p, QPointF(472, 150), 420, 28, QColor(255, 204, 150), arriba);
    QLinearGradient funde(QPointF(0, 196), QPointF(0, 246));
    funde.setColorAt(0.0, QColor(255, 192, 128, 0));
    funde.setColorAt(1.0, kNaranja);
    p.fillRect(QRectF(0, 196, ancho, 50), funde);
    // A stage of the main window's sky for Tiluk's picture, painted on that sky.
    const QRectF escena(404, 68, 138, 181);
    p.setPen(Qt::NoPen);
    // A 40-alpha black copy, shifted 3 right and 1 down and drawn first, makes the stage's drop
    // shadow.
    p.setBrush(QColor(0, 0, 0, 40));
    p.drawRoundedRect(escena.translated(3, 1), 10, 10);
    p.setPen(QPen(QColor(200, 110, 40), 3));
    p.setBrush(kCielo);
    p.drawRoundedRect(escena, 10, 10);
    Confeti(p, QRectF(260, 0, 130, 66), 22, {}, 6, azar);
    // The lower burst is given the rectangle x 92–197, rows 252–290, in the same argument that
    // Puntos fills with its token rectangles.
    Confeti(p, QRectF(0, 234, 300, 72), 40, {QRectF(92, 252, 105, 38)}, 6, azar);
    Destello(p, QPointF(400, 98), 7);
    Destello(p, QPointF(548, 236), 6);
    Destello(p, QPointF(14, 100), 6);
    return i;
}

QImage Puntos() {
    constexpr int ancho = 465, alto = 306;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(40);
    // A burst of light around the word's total, and stars over the right-hand side.
    QPainterPath halo;
    // The rays are clipped to an ellipse 124 x 112 around (398, 116).
    halo.addEllipse(QPointF(398, 116), 62, 56);
    Rayos(p, QPointF(398, 116), 70, 20, QColor(255, 222, 130), halo);
    const QPointF estrellas[] = {{300, 80}, {320, 150}, {455, 60},  {450, 168}, {300, 20},
                                 {415, 20}, {455, 230}, {340, 280}, {250, 10},  {430, 200}};
    // Sizes cycle 5, 7, 9 with k % 3, and each star turns a further 17 degrees, so neighbours
    // differ.
    for (int k = 0; k < static_cast<int>(std::size(estrellas)); ++k)
        Estrella(p, estrellas[k], 5 + (k % 3) * 2, QColor(255, 230, 120), k * 17.0);
    // The tokens stand on the plain colour: five in a row, then seven and three below.
    std::vector<QRectF> fichas;
    // Token rectangles are 41 x 64, the size of PuntosFicha, 56 apart from x 12. The middle row
    // ends at 348 + 41 = 389, and the bottom row at 240 starts just below it (172 + 64 = 236).
    for (int k = 0; k < 5; ++k) fichas.emplace_back(12 + 56 * k, 50, 41, 64);
    for (int k = 0; k < 7; ++k) fichas.emplace_back(12 + 56 * k, 172, 41, 64);
    for (int k = 0; k < 3; ++k) fichas.emplace_back(12 + 56 * k, 240, 41, 64);
    // Three confetti areas: the top strip, the lower right, and the gap right of the bottom row,
    // each handed the token list.
    Confeti(p, QRectF(0, 0, ancho, 50), 40, fichas, 6, azar);
    Confeti(p, QRectF(290, 178, ancho - 290, alto - 178), 60, fichas, 6, azar);
    Confeti(p, QRectF(170, 240, 120, 66), 16, fichas, 6, azar);
    p.save();
    // Handles and all, inside the right edge and clear of the last token.
    p.translate(424, 301);
    // At 1.15 the handles reach ±27 × 1.15 ≈ ±31 around x 424, so the cup spans about 393 to 455.
    // That clears the middle row's end at 389 and stays inside the width of 465; the rim is at 301
    // − 58 × 1.15 ≈ 234.
    p.scale(1.15, 1.15);
    Copa(p, QPointF(0, 0));
    p.restore();
    Destello(p, QPointF(330, 60), 6);
    Destello(p, QPointF(452, 186), 7);
    return i;
}

QImage PuntosFicha() {
    QImage i = Lienzo(41, 64, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The ribbon.
    const QColor rojo(222, 52, 48), azul(40, 110, 210);
    // The two tails of the ribbon meet below the top. The blue one is drawn first, so the red one
    // lies over it.
    QPainterPath izquierda(QPointF(4, 0));
    izquierda.lineTo(16, 0);
    izquierda.lineTo(24, 30);
    izquierda.lineTo(13, 32);
    izquierda.closeSubpath();
    QPainterPath derecha(QPointF(25, 0));
    derecha.lineTo(37, 0);
    derecha.lineTo(28, 32);
    derecha.lineTo(17, 30);
    derecha.closeSubpath();
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(azul);
    p.drawPath(derecha);
    p.setBrush(rojo);
    p.drawPath(izquierda);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.6));
    p.drawLine(QPointF(10, 0), QPointF(18.5, 31));
    // The coin, with Tiluk's face on it.
    const QPointF centro(20.5, 44);
    // The coin has radius 18.5 around (20.5, 44), so its bottom is at 62.5, inside the 64 rows.
    // The gradient's light point is up and left.
    QRadialGradient oro(centro + QPointF(-5, -6), 22);
    oro.setColorAt(0.0, QColor(255, 240, 150));
    oro.setColorAt(0.6, QColor(250, 200, 50));
    oro.setColorAt(1.0, QColor(196, 130, 20));
    p.setPen(QPen(kTinta, 1.4));
    p.setBrush(oro);
    p.drawEllipse(centro, 18.5, 18.5);
    p.setPen(QPen(QColor(190, 120, 20), 1.2));
    p.setBrush(QColor(255, 226, 120));
    p.drawEllipse(centro, 14.5, 14.5);
    QPainterPath cara;
    // The face is clipped to radius 13.8, just inside the 14.5 inner disc, so the disc's outline
    // stays visible.
    cara.addEllipse(centro, 13.8, 13.8);
    p.save();
    p.setClipPath(cara);
    Pose pose;
    pose.boca = Boca::Risa;
    constexpr double escala = 0.37;
    // With the same 68-unit neck-plus-head offset as in Icono, a hip 68 × 0.37 + 1 below the
    // centre puts the head's centre 1 below the coin's centre.
    DibujarTiluk(p, pose, centro + QPointF(0, 68 * escala + 1), escala);
    p.restore();
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt arc angles are sixteenths of a degree, counter-clockwise from 3 o'clock, so 100 to 160
    // degrees is a highlight on the rim's upper left.
    p.drawArc(QRectF(centro.x() - 16.5, centro.y() - 16.5, 33, 33), 100 * 16, 60 * 16);
    return i;
}

}  // namespace medios
