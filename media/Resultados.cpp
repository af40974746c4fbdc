/*
 * Paints the results screens' pictures onto fixed-size QImages: the congratulations glow and its
 * star, a small Tiluk card, the diploma with its wording and blanks, the curtain over it, and the
 * backgrounds of the diploma window, honour board, last-games list and name dialog. Each public
 * function opens a canvas with Lienzo, draws one whole scene and returns it, sharing only the
 * constant colours with the others. Each function that scatters stains, joints or confetti makes
 * its own Azar with a different number. Tiluk is placed with BajoDeLosPies so that his shoes rest
 * on a chosen ground line.
 */
#include "media/Resultados.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <vector>

#include "media/Adornos.h"
#include "media/Azar.h"
#include "media/Fondos.h"
#include "media/Paisaje.h"
#include "media/Personaje.h"

namespace medios {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The gold under the congratulations' stars, and the diploma's parchment.
const QColor kOro(255, 226, 140);
const QColor kPergamino(248, 236, 204);

// A four-pointed star with long points, lit from its centre.
void EstrellaCuatro(QPainter& p, QPointF c, double largo, double ancho, double corto) {
    // Eight vertices, one every 45 degrees starting straight up. Even ones are tips: up and down
    // get `largo`, left and right get `ancho`. Odd ones are the inner diagonal corners at `corto`.
    // For example, 21, 18 and 6.5 give a star taller than it is wide.
    QPainterPath e;
    for (int i = 0; i < 8; ++i) {
        const double a = (-90 + i * 45) * kPi / 180;
        const double r = i % 2 == 0 ? (i % 4 == 0 ? largo : ancho) : corto;
        const QPointF q = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0)
            e.moveTo(q);
        else
            e.lineTo(q);
    }
    e.closeSubpath();
    // The gradient's radius is `largo`, so only the top and bottom tips reach the full orange; the
    // shorter side tips stop nearer yellow.
    QRadialGradient luz(c, largo);
    luz.setColorAt(0.0, Qt::white);
    luz.setColorAt(0.35, QColor(255, 250, 150));
    luz.setColorAt(1.0, QColor(250, 150, 20));
    p.setPen(QPen(QColor(176, 70, 10), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(luz);
    p.drawPath(e);
}

// A laurel branch growing from `base` along `angulo` degrees (0 = up), leaves on both sides.
void Laurel(QPainter& p, QPointF base, double largo, double angulo, bool espejo) {
    // The whole branch is drawn in a translated and rotated frame. A positive `angulo` turns it
    // clockwise, because y grows downwards. `espejo` flips x, so the stem's bulge and the leaves'
    // tilt face the other way.
    p.save();
    p.translate(base);
    p.rotate(angulo);
    if (espejo) p.scale(-1, 1);
    p.setPen(QPen(QColor(70, 110, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath tallo(QPointF(0, 0));
    tallo.quadTo(QPointF(-largo * 0.25, -largo * 0.5), QPointF(0, -largo));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tallo);
    // Six leaf pairs sit at 1/7 to 6/7 of the stem's length, leaving both ends bare. Each leaf
    // tilts 50 degrees out to its side, less 10 times t. At the tip (t = 6/7), that comes to about
    // +41 and -59 degrees.
    for (int k = 1; k <= 6; ++k) {
        const double t = k / 7.0;
        const QPointF q = tallo.pointAtPercent(t);
        for (int lado : {-1, 1}) {
            // The inner save/restore keeps each leaf's translate and rotate from piling onto the
            // next.
            p.save();
            p.translate(q);
            p.rotate(lado * 50.0 - 10.0 * t);
            QPainterPath hoja(QPointF(0, 0));
            hoja.quadTo(QPointF(5, -7), QPointF(0, -15));
            hoja.quadTo(QPointF(-5, -7), QPointF(0, 0));
            p.setPen(QPen(QColor(40, 90, 20), 1.0));
            p.setBrush(lado < 0 ? QColor(96, 160, 50) : QColor(120, 184, 64));
            p.drawPath(hoja);
            p.restore();
        }
    }
    p.restore();
}

// A line of the diploma's wording.
void Texto(QPainter& p, const QRectF& caja, int flags, const QString& texto, int pixeles,
           bool negrita, bool cursiva, const QColor& color) {
    // If this family is missing, Qt's font matching substitutes another serif or default font. The
    // painter keeps this font and pen after the call.
    QFont letra(QStringLiteral("Liberation Serif"));
    letra.setPixelSize(pixeles);
    letra.setBold(negrita);
    letra.setItalic(cursiva);
    letra.setStyleStrategy(QFont::PreferAntialias);
    p.setFont(letra);
    p.setPen(color);
    p.drawText(caja, flags, texto);
}

// The dotted line under a blank of the diploma, just below where its text box sits.
void Hueco(QPainter& p, const QRectF& caja) {
    p.setPen(QPen(QColor(150, 110, 60), 1.2, Qt::DotLine));
    // The line sits 3 pixels under the box's bottom, so text typed into the box is not crossed by
    // it.
    p.drawLine(QPointF(caja.left(), caja.bottom() + 3), QPointF(caja.right(), caja.bottom() + 3));
}

}  // namespace

QImage Enhorabuena() {
    constexpr int ancho = 580, alto = 480;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(50);
    const QPointF centro(288, 150);
    QRadialGradient brillo(centro, 420);
    brillo.setColorAt(0.0, QColor(255, 250, 190));
    brillo.setColorAt(0.5, QColor(255, 214, 130));
    brillo.setColorAt(1.0, kNaranja);
    // The glow is centred high, at y 150, so the bottom corners fade fully into kNaranja.
    p.fillRect(QRectF(0, 0, ancho, alto), brillo);
    Rayos(p, centro, 520, 36, QColor(255, 236, 160, 120));
    // The plaque under the ring of stars: one plain gold, so that the stars' own gold meets it.
    p.setPen(QPen(QColor(214, 140, 40), 3));
    p.setBrush(kOro);
    p.drawRoundedRect(QRectF(16, 4, 536, 288), 28, 28);
    p.setPen(QPen(QColor(255, 244, 200), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(21, 9, 526, 278), 24, 24);
    p.setPen(QPen(kOro, 1));
    p.setBrush(kOro);
    p.drawRoundedRect(QRectF(24, 12, 520, 272), 22, 22);
    // Sparkles and confetti below, around the date and the four little figures.
    const std::vector<QRectF> fuera = {{100, 302, 37, 60}, {156, 372, 37, 60},  {432, 302, 37, 60},
                                       {376, 372, 37, 60}, {230, 318, 115, 19}, {230, 342, 115, 29},
                                       {234, 386, 107, 35}};
    // The band starts at y 296, just under the plaque's bottom at 292, and runs 184 pixels to the
    // image's bottom. The 37 x 60 rectangles match TilukPequeno's card size.
    Confeti(p, QRectF(0, 296, ancho, alto - 296), 90, fuera, 5, azar);
    Destello(p, QPointF(40, 330), 8);
    Destello(p, QPointF(540, 330), 8);
    Destello(p, QPointF(210, 420), 6);
    Destello(p, QPointF(366, 310), 6);
    return i;
}

QImage EnhorabuenaEstrella() {
    // The canvas colour kOro is the same gold as the plaque, so the star's corners blend into it.
    QImage i = Lienzo(48, 46, kOro);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    EstrellaCuatro(p, QPointF(24, 23), 21, 18, 6.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // A small white highlight, up and to the left of the centre.
    p.drawEllipse(QPointF(21, 19), 2.2, 2.2);
    return i;
}

QImage TilukPequeno() {
    // The kTinta canvas shows through as a 2-pixel frame, because everything after is clipped to
    // `dentro`.
    QImage i = Lienzo(37, 60, kTinta);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF dentro(2, 2, 33, 56);
    p.save();
    p.setClipRect(dentro);
    Degradado(p, dentro, {QColor(110, 184, 246), QColor(206, 234, 252)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(96, 176, 70));
    // A 7-pixel strip of grass along the bottom of the card.
    p.drawRect(QRectF(dentro.left(), dentro.bottom() - 7, dentro.width(), 7));
    Pose pose;
    pose.boca = Boca::Risa;
    pose.brazoIzq = {-24, -10};
    pose.brazoDer = {24, 10};
    constexpr double escala = 0.29;
    // The ground line is 54. Subtracting the shoe depth times 0.29 puts the hip where the soles
    // touch that line. At this scale, Tiluk is about 47 of the 56 inner pixels tall.
    const double suelo = dentro.bottom() - 4;
    Sombra(p, QPointF(18.5, suelo + 0.5), 8, 1.6);
    DibujarTiluk(p, pose, QPointF(18.5, suelo - BajoDeLosPies(pose) * escala), escala);
    p.restore();
    return i;
}

QImage Diploma(bool plural) {
    constexpr int ancho = 703, alto = 437;
    QImage i = Lienzo(ancho, alto, kPergamino);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    Azar azar(60);
    // The parchment, darker towards its edges, with a few stains.
    QRadialGradient viejo(QPointF(351, 218), 420);
    viejo.setColorAt(0.0, kPergamino);
    viejo.setColorAt(0.62, kPergamino);
    viejo.setColorAt(1.0, QColor(214, 180, 120));
    p.fillRect(QRectF(0, 0, ancho, alto), viejo);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 14; ++k) {
        // Each stain falls in either the left strip (8–60) or the mirrored right strip (643–695),
        // so the centre where the wording sits stays clear.
        const QPointF c(azar.Entero(0, 1) == 0 ? azar.Entre(8, 60) : azar.Entre(643, 695),
                        azar.Entre(10, 427));
        p.setBrush(QColor(200, 160, 100, 40));
        p.drawEllipse(c, azar.Entre(6, 16), azar.Entre(4, 12));
    }
    // A double border.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 96, 40), 4));
    p.drawRect(QRectF(10, 10, ancho - 20, alto - 20));
    p.setPen(QPen(QColor(190, 140, 60), 1.5));
    p.drawRect(QRectF(18, 18, ancho - 36, alto - 36));
    // The four coloured stars in the corners.
    const QColor esquinas[] = {QColor(226, 40, 40), QColor(40, 100, 226), QColor(40, 170, 70),
                               QColor(250, 196, 30)};
    // Each star is 42 pixels in from its corner: 703 − 42 = 661, 437 − 42 = 395.
    const QPointF sitios[] = {{42, 42}, {661, 42}, {42, 395}, {661, 395}};
    for (int k = 0; k < 4; ++k) Estrella(p, sitios[k], 22, esquinas[k], k * 9.0);
    // The wording, with blanks where the text boxes of the window sit.
    const QColor tinta(70, 40, 20), titulo(150, 30, 30);
    constexpr int kIzq = Qt::AlignLeft | Qt::AlignVCenter;
    constexpr int kDer = Qt::AlignRight | Qt::AlignVCenter;
    constexpr int kCentro = Qt::AlignHCenter | Qt::AlignVCenter;
    // The title box spans 100–603, and the rule under it spans 230–473. Both are centred on x
    // 351.5, the image's middle.
    Texto(p, QRectF(100, 26, 503, 64), kCentro, QStringLiteral("Tilukdiploma"), 50, true, true,
          titulo);
    p.setPen(QPen(QColor(190, 140, 60), 1.5));
    p.drawLine(QPointF(230, 90), QPointF(473, 90));
    // The five blanks, each 35 high. Their order here is the order in which Hueco draws their
    // dotted lines.
    const QRectF nombre(402, 104, 163, 35), modo(276, 214, 213, 35), tiluks(320, 264, 77, 35),
        plenos(184, 318, 39, 35), fecha(392, 322, 129, 35);
    // Each label's box runs from x 110 to 8 pixels before its blank, right-aligned, so it ends
    // just before the blank. For `nombre`, at x 402, the box is 110–394.
    Texto(p, QRectF(110, nombre.top(), nombre.left() - 118, 35), kDer,
          QStringLiteral("Tiluk certifica que"), 24, false, true, tinta);
    Texto(p, QRectF(110, 158, 483, 40), kCentro,
          plural ? QStringLiteral("han acertado las 30 palabras")
                 : QStringLiteral("ha acertado las 30 palabras"),
          24, false, true, tinta);
    Texto(p, QRectF(110, modo.top(), modo.left() - 118, 35), kDer, QStringLiteral("del modo"), 24,
          false, true, tinta);
    Texto(p, QRectF(110, tiluks.top(), tiluks.left() - 118, 35), kDer,
          QStringLiteral("consiguiendo"), 24, false, true, tinta);
    Texto(p, QRectF(tiluks.right() + 8, tiluks.top(), 150, 35), kIzq, QStringLiteral("tiluks"), 24,
          false, true, tinta);
    Texto(p, QRectF(110, plenos.top(), plenos.left() - 118, 35), kDer, QStringLiteral("y"), 24,
          false, true, tinta);
    // This box fills the gap between the `plenos` blank (ends at 223) and the `fecha` blank
    // (starts at 392): 229 to 388, 159 wide.
    Texto(p, QRectF(plenos.right() + 6, plenos.top(), fecha.left() - plenos.right() - 10, 35), kIzq,
          QStringLiteral("plenos, el día"), 24, false, true, tinta);
    for (const QRectF& r : {nombre, modo, tiluks, plenos, fecha}) Hueco(p, r);
    Texto(p, QRectF(110, 370, 483, 46), kCentro, QStringLiteral("¡Enhorabuena!"), 34, true, true,
          titulo);
    return i;
}

QImage Cortina() {
    constexpr int ancho = 360, alto = 438;
    QImage i = Lienzo(ancho, alto, Qt::black);
    QPainter p(&i);
    const QColor arriba(36, 60, 200), abajo(204, 30, 40);
    for (int y = 0; y < alto; ++y) {
        // Dividing by alto − 1 makes t reach exactly 1 on the last row, so the bottom row gets the
        // pure red.
        const double t = static_cast<double>(y) / (alto - 1);
        for (int x = 0; x < ancho; ++x) {
            // The folds: light and shade every 36 pixels.
            const double pliegue = 0.78 + 0.22 * std::cos(2 * kPi * x / 36.0);
            const auto canal = [&](int a, int b) {
                // Each channel is interpolated from top to bottom colour and then darkened by the
                // fold. For example, the top row at x 18 has red 36 × 0.56 ≈ 20.
                return static_cast<int>(std::lround((a + (b - a) * t) * pliegue));
            };
            i.setPixelColor(
                x, y,
                QColor(canal(arriba.red(), abajo.red()), canal(arriba.green(), abajo.green()),
                       canal(arriba.blue(), abajo.blue())));
        }
    }
    // A golden fringe along the top.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(0, 0, ancho, 10), QColor(226, 180, 60));
    p.setPen(QPen(QColor(170, 120, 30), 1.4));
    // Tassels hang from the 10-pixel band every 6 pixels, starting at x 3, each 6 long.
    for (int x = 3; x < ancho; x += 6) p.drawLine(QPointF(x, 10), QPointF(x, 16));
    return i;
}

QImage DiplomaFondo() {
    constexpr int ancho = 800, alto = 600;
    QImage i = Lienzo(ancho, alto, Qt::white);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(70);
    // The gradient covers only the 476 rows above the stage; the planks paint the rest.
    Degradado(p, QRectF(0, 0, ancho, 476), {QColor(252, 244, 226), QColor(238, 218, 176)});
    // A gilt frame around the diploma and its curtains.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 150, 50), 6));
    p.drawRect(QRectF(21, 17, 735, 452));
    p.setPen(QPen(QColor(250, 220, 120), 1.5));
    p.drawRect(QRectF(17, 13, 743, 460));
    // The wooden stage below, where the buttons stand.
    for (int k = 0; k < 5; ++k) {
        // The five planks are 25 pixels each. Odd ones start 8% lighter, so neighbouring planks
        // differ.
        const double y = 476 + k * 25;
        QLinearGradient tabla(QPointF(0, y), QPointF(0, y + 25));
        tabla.setColorAt(0.0, QColor(176, 116, 64).lighter(100 + (k % 2) * 8));
        tabla.setColorAt(1.0, QColor(140, 88, 46));
        p.fillRect(QRectF(0, y, ancho, 25), tabla);
        p.setPen(QPen(QColor(100, 60, 30), 1));
        p.drawLine(QPointF(0, y), QPointF(ancho, y));
        // One board joint per plank, at a random x between 60 and 700.
        const double junta = azar.Entre(60, 700);
        p.drawLine(QPointF(junta, y), QPointF(junta, y + 25));
    }
    for (const QPointF& c : {QPointF(8, 240), QPointF(790, 240), QPointF(120, 548),
                             QPointF(680, 548), QPointF(400, 588)})
        Destello(p, c, 6);
    return i;
}

QImage CuadroFondo() {
    constexpr int ancho = 737, alto = 603;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(80);
    // The light sits near the top centre (the image's middle is 368.5), where the title is.
    QRadialGradient luz(QPointF(365, 50), 380);
    luz.setColorAt(0.0, QColor(255, 236, 170));
    luz.setColorAt(1.0, kNaranja);
    p.fillRect(QRectF(0, 0, ancho, alto), luz);
    Rayos(p, QPointF(365, 50), 700, 32, QColor(255, 214, 150, 110));
    // Laurels on both sides of the title, stars along the margins beside the rows.
    Laurel(p, QPointF(150, 100), 90, 20, false);
    Laurel(p, QPointF(587, 100), 90, -20, true);
    for (int k = 0; k < 12; ++k) {
        // Twelve rows, 38 apart, from y 150 to 568. The left column zigzags between x 24 and 32.
        // The right column, between 706 and 698, sits half a step (19) lower, so the two columns
        // alternate.
        const double y = 150 + k * 38;
        Estrella(p, QPointF(24 + (k % 2) * 8, y), 7, QColor(255, 220, 60), k * 13.0);
        Estrella(p, QPointF(706 - (k % 2) * 8, y + 19), 7, QColor(255, 220, 60), k * 17.0);
    }
    // Confetti stays in the top 105 rows and keeps off the two 37 x 60 cards and the two title
    // boxes.
    Confeti(p, QRectF(0, 0, ancho, 105), 60,
            {{52, 18, 37, 60}, {632, 16, 37, 60}, {172, 16, 373, 35}, {236, 62, 247, 35}}, 5, azar);
    return i;
}

QImage UltimasFondo() {
    constexpr int ancho = 765, alto = 626;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(90);
    QRadialGradient luz(QPointF(382, 40), 400);
    luz.setColorAt(0.0, QColor(255, 230, 170));
    luz.setColorAt(1.0, kNaranja);
    p.fillRect(QRectF(0, 0, ancho, alto), luz);
    Rayos(p, QPointF(382, 40), 720, 30, QColor(255, 210, 150, 100));
    // Bunting across the top, between the two little figures.
    QPainterPath cuerda(QPointF(50, 22));
    // The control point at y 70 makes the rope sag towards the middle.
    cuerda.quadTo(QPointF(382, 70), QPointF(712, 22));
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cuerda);
    const QColor banderas[] = {QColor(232, 52, 44), QColor(255, 210, 40), QColor(60, 170, 70),
                               QColor(40, 120, 220)};
    for (int k = 0; k < 22; ++k) {
        // The flag centres are spread evenly by length. Each flag spans ±0.018 of the rope. The
        // first flag's start, 0.0227 − 0.018, and the last's end, 0.977 + 0.018, stay within 0..1,
        // as pointAtPercent needs.
        const double t = (k + 0.5) / 22.0;
        const QPointF a = cuerda.pointAtPercent(t - 0.018), b = cuerda.pointAtPercent(t + 0.018);
        QPainterPath b1(a);
        b1.lineTo(b);
        // Each pennant hangs 20 pixels below the midpoint of its stretch of rope. Its colour
        // cycles through the four by k % 4.
        b1.lineTo((a + b) / 2 + QPointF(0, 20));
        b1.closeSubpath();
        p.setPen(QPen(kTinta, 0.8));
        p.setBrush(banderas[k % 4]);
        p.drawPath(b1);
    }
    // The band from y 60 to 108 lies under the bunting and avoids the two 37 x 60 cards at either
    // end.
    Confeti(p, QRectF(0, 60, ancho, 48), 50, {{6, 24, 37, 60}, {712, 24, 37, 60}}, 5, azar);
    return i;
}

QImage NombreFondo() {
    constexpr int ancho = 325, alto = 117;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(100);
    // The rays start at the bottom edge, below Tiluk's hip at x 40.
    Rayos(p, QPointF(40, 117), 360, 24, QColor(255, 210, 150));
    // Tiluk waving from the left, under the question of his name.
    Pose pose;
    pose.boca = Boca::Risa;
    pose.cejas = Cejas::Alzadas;
    // Following Miembro's convention, the upper arm at 118 degrees points right and a little up,
    // and the forearm at 158 points almost straight up: a wave.
    pose.brazoDer = {118, 158};
    constexpr double escala = 0.5;
    Sombra(p, QPointF(40, 112), 16, 3);
    // The hip is placed so the shoes meet y 111, one pixel above the shadow's centre. At scale
    // 0.5, he is about 81 pixels tall in a 117-pixel image.
    DibujarTiluk(p, pose, QPointF(40, 111 - BajoDeLosPies(pose) * escala), escala);
    // The confetti fills the right strip (x 240–325) with no areas excluded.
    Confeti(p, QRectF(240, 0, 85, alto), 26, {}, 5, azar);
    Destello(p, QPointF(262, 26), 7);
    Destello(p, QPointF(300, 90), 6);
    return i;
}

}  // namespace medios
