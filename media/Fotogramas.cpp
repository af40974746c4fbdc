/*
 * Paints Tiluk's animation frames as images. Each frame fills a sky-coloured canvas, sets up a
 * Pose, chooses a hip position, draws the figure with DibujarTiluk, then adds drops, arcs, stars,
 * dust or lines placed relative to the hip or to the head centre from CentroCabeza. On the ledge,
 * ContraLaPlaca positions the hip so the figure's leftmost stroke lands on column 0 and its lowest
 * shoe on the given row. Below the precipice, Suelo turns the window's ground row into a row of
 * the frame. FotogramasDeTiluk pairs each ledge and ground frame with its file name; TilukCayendo
 * and TilukSaludando serve other windows.
 */
#include "media/Fotogramas.h"

#include <QPainter>
#include <cmath>

#include "media/Adornos.h"
#include "media/Cielo.h"
#include "media/Fondos.h"
#include "media/Personaje.h"

namespace medios {

namespace {

// The box of Tiluk on the ledge, and the box below the precipice.
constexpr int kAncho = 105, kAlto = 171;
// Every frame below the precipice uses this box, and Suelo places the ground inside it.
constexpr int kAbajoAncho = 212, kAbajoAlto = 223;
// Below the precipice the ground lies at this window row; the frames there are placed at
// different tops, so each puts its ground at its own row.
constexpr int kSueloVentana = 532;
// On the ledge his soles cover the bottom row of the picture, which sits right on the grass.
constexpr double kPisa = 0.3;

// The hip that puts the lowest shoe on row `suelo`.
QPointF SobreElSuelo(const Pose& pose, double x, double suelo, double escala = 1.0) {
    // BajoDeLosPies gives the depth of the lowest shoe below the hip, and escala shrinks that
    // depth along with the figure. For Tiluk17 the ground is 532 - 361 = 171, and the hip sits
    // 0.92 times that depth above it.
    return {x, suelo - BajoDeLosPies(pose) * escala};
}

// On the ledge the pusher's plate stands right against the left edge of his box: the hip
// that puts his leftmost stroke on the first column, with his shoes on row `suelo`.
QPointF ContraLaPlaca(const Pose& pose, double suelo) {
    // The pose is drawn into a scratch image with the hip at column 200 and the ground 100 rows
    // lower than asked, so the whole figure fits on a 400 x 400 sheet. Strokes outside that sheet
    // would be lost.
    constexpr double kX = 200;
    QImage prueba(400, 400, QImage::Format_ARGB32_Premultiplied);
    prueba.fill(Qt::transparent);
    const QPointF cadera = SobreElSuelo(pose, kX, suelo + 100);
    {
        QPainter p(&prueba);
        DibujarTiluk(p, pose, cadera);
    }
    // The scan runs column by column from the left, so the first strong pixel found lies in the
    // leftmost painted column.
    for (int x = 0; x < prueba.width(); ++x) {
        for (int y = 0; y < prueba.height(); ++y) {
            // Pixels with alpha up to 128 are ignored, so a faint antialiased fringe may fall left
            // of column 0 and be cut off. If the stroke is found at column 158, the hip moves to
            // 200 - 158 = 42. The 100 added to the ground is taken back off the y value.
            if (qAlpha(prueba.pixel(x, y)) > 128) return {cadera.x() - x, cadera.y() - 100};
        }
    }
    // When no pixel passes the test, the hip stays at column 200.
    return {kX, cadera.y() - 100};
}

// Only the arms differ from a default Pose.
Pose DePie() {
    Pose p;
    p.brazoIzq = {-18, -8};
    p.brazoDer = {18, 8};
    return p;
}

// 1: standing, waiting for the next letter.
QImage Tiluk1() {
    QImage i = Lienzo(kAncho, kAlto, kCielo);
    QPainter p(&i);
    const Pose pose = DePie();
    // The ground row is 171 - 0.3 = 170.7, so the soles cover the bottom row.
    DibujarTiluk(p, pose, ContraLaPlaca(pose, kAlto - kPisa));
    return i;
}

// 2 and 3: shoved from the left, stumbling towards the edge (they alternate).
QImage Tiluk2() {
    QImage i = Lienzo(kAncho, kAlto, kCielo);
    QPainter p(&i);
    Pose pose;
    pose.giro = 9;
    pose.inclinacion = 3;
    pose.cabeza = -8;
    pose.brazoIzq = {-80, -125};
    pose.brazoDer = {46, 78};
    pose.piernaIzq = {-22, -34};
    pose.piernaDer = {10, 2};
    pose.ojos = Ojos::Abiertos;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::O;
    pose.mirarX = -0.8;
    pose.mechon = -16;
    const QPointF cadera = ContraLaPlaca(pose, kAlto - kPisa);
    DibujarTiluk(p, pose, cadera);
    // The head centre depends on the pose and the hip, so the drop moves with the tilted head.
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Gota(p, cabeza + QPointF(36, -26), 8, 30);
    return i;
}

QImage Tiluk3() {
    QImage i = Lienzo(kAncho, kAlto, kCielo);
    QPainter p(&i);
    Pose pose;
    pose.giro = 13;
    pose.inclinacion = 5;
    pose.cabeza = 6;
    pose.brazoIzq = {-145, -178};
    pose.brazoDer = {98, 62};
    pose.piernaIzq = {-4, 6};
    pose.piernaDer = {32, 48};
    pose.cejas = Cejas::Preocupadas;
    pose.boca = Boca::Temblorosa;
    pose.mirarX = 0.8;
    pose.mechon = 14;
    const QPointF cadera = ContraLaPlaca(pose, kAlto - kPisa);
    DibujarTiluk(p, pose, cadera);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Gota(p, cabeza + QPointF(-38, -20), 7, -35);
    Gota(p, cabeza + QPointF(37, -6), 6, 40);
    return i;
}

// 5: at the edge, leaning back and flailing for balance (8 pixels shorter: the box sits lower).
QImage Tiluk5() {
    // The box is 163 rows high, and the ground row becomes 162.7.
    const int alto = kAlto - 8;
    QImage i = Lienzo(kAncho, alto, kCielo);
    QPainter p(&i);
    Pose pose;
    pose.giro = 4;
    pose.inclinacion = -12;
    pose.cabeza = -6;
    pose.brazoIzq = {-94, -72};
    pose.brazoDer = {68, 96};
    pose.piernaIzq = {-20, 6};
    pose.piernaDer = {26, 46};
    pose.ojos = Ojos::Abiertos;
    pose.cejas = Cejas::Preocupadas;
    pose.boca = Boca::Grito;
    pose.mirarX = 0.9;
    pose.mirarY = 0.7;
    pose.mechon = -12;
    const QPointF cadera = ContraLaPlaca(pose, alto - kPisa);
    DibujarTiluk(p, pose, cadera);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Arco(p, cadera + QPointF(-40, -46), 12, 160, 250);
    Arco(p, cadera + QPointF(34, -52), 12, -70, 20);
    Gota(p, cabeza + QPointF(32, -30), 7, 25);
    return i;
}

// 6: over the edge, toppling to the right.
QImage Tiluk6() {
    QImage i = Lienzo(kAncho, kAlto, kCielo);
    QPainter p(&i);
    Pose pose;
    pose.giro = 20;
    pose.inclinacion = 4;
    pose.brazoIzq = {-160, -200};
    pose.brazoDer = {60, 36};
    pose.piernaIzq = {-8, 4};
    pose.piernaDer = {34, 56};
    pose.ojos = Ojos::Abiertos;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::Grito;
    pose.mirarX = 0.5;
    pose.mirarY = 0.9;
    pose.mechon = -20;
    const QPointF cadera = ContraLaPlaca(pose, kAlto - kPisa);
    DibujarTiluk(p, pose, cadera);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Gota(p, cabeza + QPointF(-34, -30), 7, -50);
    Raya(p, cabeza + QPointF(-44, 4), cabeza + QPointF(-52, 12));
    Raya(p, cabeza + QPointF(-40, 16), cabeza + QPointF(-48, 24));
    return i;
}

// 9 and 10: the jump of a word solved without a failure: crouch, then up in the air.
QImage Tiluk9() {
    QImage i = Lienzo(kAncho, kAlto, kCielo);
    QPainter p(&i);
    Pose pose;
    // PiernaHacia bends each leg towards a foot point close under the hip, which gives the crouch.
    // ContraLaPlaca still keeps his shoes on the ground row.
    pose.piernaIzq = PiernaHacia(-1, {-13, 27});
    pose.piernaDer = PiernaHacia(1, {13, 27});
    pose.brazoIzq = {-48, -20};
    pose.brazoDer = {48, 20};
    pose.ojos = Ojos::Felices;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::Risa;
    pose.mechon = -6;
    const QPointF cadera = ContraLaPlaca(pose, kAlto - kPisa);
    DibujarTiluk(p, pose, cadera);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Destello(p, cabeza + QPointF(-30, -38), 6);
    Destello(p, cabeza + QPointF(41, -30), 5);
    return i;
}

QImage Tiluk10() {
    QImage i = Lienzo(kAncho, kAlto, kCielo);
    QPainter p(&i);
    Pose pose;
    pose.brazoIzq = {-150, -172};
    pose.brazoDer = {150, 172};
    pose.piernaIzq = {-108, -12};
    pose.piernaDer = {108, 12};
    pose.ojos = Ojos::Felices;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::Risa;
    pose.mechon = 10;
    // In the air the hip is fixed rather than computed from the feet, so the shoes stay above the
    // bottom row.
    const QPointF cadera(52, 132);
    DibujarTiluk(p, pose, cadera);
    // Three short vertical marks at columns 38, 52 and 66 show the leap from the ground.
    for (int k = -1; k <= 1; ++k)
        Raya(p, QPointF(52 + 14 * k, 160), QPointF(52 + 14 * k, 168), 2.0);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Estrella(p, cabeza + QPointF(-41, 8), 6, QColor(255, 214, 40), 10);
    Estrella(p, cabeza + QPointF(42, 14), 5, QColor(255, 214, 40), -12);
    Destello(p, cabeza + QPointF(-40, -30), 5);
    Destello(p, cabeza + QPointF(40, -24), 6);
    return i;
}

// 11 and 12: anguish at the sixth failure (two pixels taller: the box sits higher).
QImage Tiluk11() {
    // The box is 173 rows high; the ground row passed below is 172.7.
    const int alto = kAlto + 2;
    QImage i = Lienzo(kAncho, alto, kCielo);
    QPainter p(&i);
    Pose pose;
    pose.brazosDelante = true;
    pose.brazoIzq = BrazoHacia(-1, {-25, -57});
    pose.brazoDer = BrazoHacia(1, {25, -57});
    pose.piernaIzq = {9, -16};
    pose.piernaDer = {-9, 16};
    pose.ojos = Ojos::Abiertos;
    pose.cejas = Cejas::Preocupadas;
    pose.boca = Boca::Temblorosa;
    pose.mirarY = 0.4;
    pose.mechon = -5;
    const QPointF cadera = ContraLaPlaca(pose, alto - kPisa);
    DibujarTiluk(p, pose, cadera);
    Temblor(p, cadera + QPointF(0, 38), 19, 12);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Gota(p, cabeza + QPointF(-36, -34), 7, -30);
    Gota(p, cabeza + QPointF(37, -30), 7, 30);
    return i;
}

QImage Tiluk12() {
    const int alto = kAlto + 2;
    QImage i = Lienzo(kAncho, alto, kCielo);
    QPainter p(&i);
    Pose pose;
    pose.giro = -2;
    pose.brazosDelante = true;
    pose.brazoIzq = BrazoHacia(-1, {-23, -88});
    pose.brazoDer = BrazoHacia(1, {23, -88});
    pose.piernaIzq = {-14, 6};
    pose.piernaDer = {14, -6};
    pose.ojos = Ojos::Apretados;
    pose.cejas = Cejas::Preocupadas;
    pose.boca = Boca::Grito;
    pose.mechon = 6;
    const QPointF cadera = ContraLaPlaca(pose, alto - kPisa);
    DibujarTiluk(p, pose, cadera);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Gota(p, cabeza + QPointF(-18, 4), 6, 40);
    Gota(p, cabeza + QPointF(18, 4), 6, -40);
    Temblor(p, cabeza + QPointF(0, 2), 40, 16);
    return i;
}

// This angry standing pose is shared by frame 14 and, with changes, by frame 16.
Pose EnfadadoDePie() {
    Pose pose;
    pose.brazoIzq = BrazoHacia(-1, {-21, -6});
    pose.brazoDer = BrazoHacia(1, {21, -6});
    pose.piernaIzq = {-11, -3};
    pose.piernaDer = {11, 3};
    pose.enfadado = true;
    pose.ojos = Ojos::Enfadados;
    pose.cejas = Cejas::Enfadadas;
    pose.boca = Boca::Dientes;
    return pose;
}

// 14: angry, fists on his hips: the time-out, and again as he goes.
QImage Tiluk14() {
    QImage i = Lienzo(kAncho, kAlto, kCielo);
    QPainter p(&i);
    const Pose pose = EnfadadoDePie();
    const QPointF cadera = ContraLaPlaca(pose, kAlto - kPisa);
    DibujarTiluk(p, pose, cadera);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Vapor(p, cabeza + QPointF(-25, -36), 10);
    Vapor(p, cabeza + QPointF(31, -38), 10);
    return i;
}

// Below the precipice. `arriba` is the window row of the frame's top edge.
double Suelo(int arriba) {
    // Suelo(354) gives 178 and Suelo(361) gives 171. Each frame of the 223-row box thus puts its
    // ground where its own top edge lands it in the window.
    return kSueloVentana - arriba;
}

// 8: the landing, flat on his back in a cloud of dust.
QImage Tiluk8() {
    QImage i = Lienzo(kAbajoAncho, kAbajoAlto, kCielo);
    QPainter p(&i);
    const double suelo = Suelo(354);
    Pose pose;
    pose.giro = 90;
    pose.inclinacion = -4;
    pose.piernaIzq = {-70, -40};
    pose.piernaDer = {-105, -135};
    pose.brazoIzq = {-150, -120};
    pose.brazoDer = {30, 60};
    pose.ojos = Ojos::Mareados;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::O;
    pose.mechon = 15;
    // Lying with giro 90, his hip sits 27 rows above the ground.
    const QPointF cadera(64, suelo - 27);
    Sombra(p, QPointF(96, suelo), 80, 5);
    DibujarTiluk(p, pose, cadera);
    Polvo(p, QPointF(30, suelo - 4), 26);
    Polvo(p, QPointF(154, suelo - 3), 21);
    Polvo(p, QPointF(100, suelo + 3), 20);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Estrella(p, cabeza + QPointF(-12, -46), 7, QColor(255, 214, 40), 8);
    Estrella(p, cabeza + QPointF(22, -40), 6, QColor(255, 214, 40), -14);
    for (int k = 0; k < 5; ++k) {
        // Angles from -160 to -20 degrees in steps of 35 give five short lines. They fan over the
        // top of the point 30 rows above the ground, between radius 74 and 85.
        const double a = (-160 + 35 * k) * 3.14159265358979323846 / 180;
        const QPointF c(96, suelo - 30);
        Raya(p, c + QPointF(std::cos(a), std::sin(a)) * 74,
             c + QPointF(std::cos(a), std::sin(a)) * 85, 2.4);
    }
    return i;
}

// 13: lying dazed with stars over his head.
QImage Tiluk13() {
    QImage i = Lienzo(kAbajoAncho, kAbajoAlto, kCielo);
    QPainter p(&i);
    const double suelo = Suelo(361);
    Pose pose;
    pose.giro = 90;
    pose.piernaIzq = {-62, 10};
    pose.piernaDer = {-18, 28};
    pose.brazoIzq = {-118, -70};
    pose.brazoDer = {70, 30};
    pose.ojos = Ojos::Mareados;
    pose.cejas = Cejas::Preocupadas;
    pose.boca = Boca::Temblorosa;
    pose.chichon = true;
    // Smaller than on the ledge: the window shows only 150 columns of this frame, and his
    // hair must stop short of its edge.
    constexpr double escala = 0.8;
    // The hip's lift above the ground shrinks with the figure: 27 * 0.8 = 21.6 rows.
    const QPointF cadera(42, suelo - 27 * escala);
    Sombra(p, QPointF(60, suelo), 56, 5);
    DibujarTiluk(p, pose, cadera, escala);
    const QPointF cabeza = CentroCabeza(pose, cadera, escala);
    const QPointF giro = cabeza + QPointF(4, -40);
    // Saving and restoring the painter keeps the antialiasing, dashed pen and empty brush from
    // leaking into the stars drawn next.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(150, 150, 160), 1.4, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed 52 x 16 ellipse is the orbit the three stars below sit on.
    p.drawEllipse(giro, 26, 8);
    p.restore();
    Estrella(p, giro + QPointF(-24, 2), 6, QColor(255, 214, 40), 0);
    Estrella(p, giro + QPointF(6, -8), 5, QColor(255, 150, 40), 20);
    Estrella(p, giro + QPointF(22, 4), 6, QColor(255, 214, 40), -15);
    return i;
}

// 15: sitting up, rubbing the bump (he sits low in the window: a little smaller).
QImage Tiluk15() {
    QImage i = Lienzo(kAbajoAncho, kAbajoAlto, kCielo);
    QPainter p(&i);
    constexpr double escala = 0.8;
    Pose pose;
    // Legs stretched out on the ground: the window shows only 107 rows of this frame.
    pose.piernaIzq = {-84, -96};
    pose.piernaDer = {84, 96};
    pose.brazoIzq = {-30, -10};
    pose.brazoDer = BrazoHacia(1, {26, -90});
    pose.brazosDelante = true;
    pose.cabeza = -6;
    pose.ojos = Ojos::Enfadados;
    pose.cejas = Cejas::Enfadadas;
    pose.boca = Boca::Mueca;
    pose.chichon = true;
    // The hip and the shadow are placed directly rather than through Suelo, which keeps him inside
    // the 107 rows the window shows.
    const QPointF cadera(84, 97);
    Sombra(p, QPointF(84, 101), 56, 4);
    DibujarTiluk(p, pose, cadera, escala);
    const QPointF cabeza = CentroCabeza(pose, cadera, escala);
    Estrella(p, cabeza + QPointF(-40, -22), 5, QColor(255, 214, 40), 12);
    return i;
}

// 16: stamping with rage, fists up.
QImage Tiluk16() {
    QImage i = Lienzo(kAbajoAncho, kAbajoAlto, kCielo);
    QPainter p(&i);
    const double suelo = Suelo(361);
    // Frame 16 starts from the shared angry pose and then replaces the arms, the left leg, the
    // mouth and the tilt.
    Pose pose = EnfadadoDePie();
    pose.brazoIzq = {-95, -165};
    pose.brazoDer = {95, 165};
    pose.piernaIzq = PiernaHacia(-1, {-22, 24});
    pose.piernaDer = {8, 2};
    pose.boca = Boca::Grito;
    pose.giro = 3;
    const QPointF cadera = SobreElSuelo(pose, 70, suelo);
    Sombra(p, QPointF(70, suelo), 38, 4);
    DibujarTiluk(p, pose, cadera);
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Vapor(p, cabeza + QPointF(-47, -14), 14);
    Vapor(p, cabeza + QPointF(47, -18), 14);
    // lado mirrors each fist's two strokes, so both point away from the body.
    for (double lado : {-1.0, 1.0}) {
        const QPointF puno = cabeza + QPointF(lado * 37, 18);
        Raya(p, puno + QPointF(lado * 8, -8), puno + QPointF(lado * 13, -12));
        Raya(p, puno + QPointF(lado * 9, 0), puno + QPointF(lado * 15, 0));
    }
    Polvo(p, QPointF(84, suelo - 2), 12);
    Raya(p, cadera + QPointF(-44, 30), cadera + QPointF(-44, 40));
    Raya(p, cadera + QPointF(-36, 34), cadera + QPointF(-36, 44));
    return i;
}

// 17: off he goes, nose in the air.
QImage Tiluk17() {
    QImage i = Lienzo(kAbajoAncho, kAbajoAlto, kCielo);
    QPainter p(&i);
    const double suelo = Suelo(361);
    Pose pose;
    pose.giro = 5;
    pose.inclinacion = 3;
    pose.cabeza = -12;
    pose.brazoIzq = {-32, -55};
    pose.brazoDer = {26, 6};
    pose.piernaIzq = {-24, -6};
    pose.piernaDer = {22, 40};
    pose.ojos = Ojos::Cerrados;
    pose.cejas = Cejas::Enfadadas;
    pose.boca = Boca::Mueca;
    pose.chichon = true;
    // A little smaller: the window shows only 87 columns of this frame.
    constexpr double escala = 0.92;
    // With escala 0.92, the hip sits at column 39 and the shoes touch row 171.
    const QPointF cadera = SobreElSuelo(pose, 39, suelo, escala);
    Sombra(p, QPointF(39, suelo), 31, 4);
    DibujarTiluk(p, pose, cadera, escala);
    Polvo(p, QPointF(15, suelo - 6), 9);
    return i;
}

}  // namespace

// Each file name carries the number of the function that draws it, and the files are written in
// this order.
std::vector<Imagen> FotogramasDeTiluk() {
    return {{"Tiluk1.bmp", Tiluk1()},   {"Tiluk2.bmp", Tiluk2()},   {"Tiluk3.bmp", Tiluk3()},
            {"Tiluk5.bmp", Tiluk5()},   {"Tiluk6.bmp", Tiluk6()},   {"Tiluk8.bmp", Tiluk8()},
            {"Tiluk9.bmp", Tiluk9()},   {"Tiluk10.bmp", Tiluk10()}, {"Tiluk11.bmp", Tiluk11()},
            {"Tiluk12.bmp", Tiluk12()}, {"Tiluk13.bmp", Tiluk13()}, {"Tiluk14.bmp", Tiluk14()},
            {"Tiluk15.bmp", Tiluk15()}, {"Tiluk16.bmp", Tiluk16()}, {"Tiluk17.bmp", Tiluk17()}};
}

QImage TilukCayendo() {
    // This picture has its own 157 x 172 size and does not use the ledge box.
    QImage i = Lienzo(157, 172, kCielo);
    QPainter p(&i);
    Pose pose;
    pose.giro = 168;
    pose.brazoIzq = {-150, -118};
    pose.brazoDer = {146, 178};
    pose.piernaIzq = {-58, -88};
    pose.piernaDer = {48, 76};
    pose.ojos = Ojos::Abiertos;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::Grito;
    pose.mirarY = 0.8;
    const QPointF cadera(80, 56);
    DibujarTiluk(p, pose, cadera);
    // Four speed lines at columns 30, 62, 94 and 126, each 14 rows long. Their tops alternate
    // between rows 2 and 8.
    for (int k = 0; k < 4; ++k) {
        const double x = 30 + 32 * k;
        Raya(p, QPointF(x, 2 + 6 * (k % 2)), QPointF(x, 16 + 6 * (k % 2)), 2.0);
    }
    const QPointF cabeza = CentroCabeza(pose, cadera);
    Gota(p, cabeza + QPointF(-40, -10), 7, 200);
    Gota(p, cabeza + QPointF(40, -16), 6, 160);
    return i;
}

QImage TilukSaludando() {
    QImage i = Lienzo(kAncho, kAlto, kCielo);
    QPainter p(&i);
    Pose pose = DePie();
    pose.brazoDer = {118, 158};
    pose.brazosDelante = true;
    pose.cabeza = 5;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::Risa;
    // SobreElSuelo sets the hip column to 46 instead of pushing the figure against the left edge,
    // while the shoes still cover the bottom row.
    const QPointF cadera = SobreElSuelo(pose, 46, kAlto - kPisa);
    DibujarTiluk(p, pose, cadera);
    // The two arcs, of radius 18 and 24, are centred on the same point near the raised hand.
    Arco(p, cadera + QPointF(32, -66), 18, -80, -20);
    Arco(p, cadera + QPointF(32, -66), 24, -75, -30);
    return i;
}

}  // namespace medios
