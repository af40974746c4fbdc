#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace medios {

// Tiluk's palette: one character, the same colours in every picture.
namespace tiluk {
inline const QColor Contorno(58, 34, 22);
inline const QColor Piel(255, 221, 184);
inline const QColor PielSombra(238, 184, 146);
inline const QColor PielEnfado(255, 160, 138);
inline const QColor Pelo(94, 54, 26);
inline const QColor PeloBrillo(140, 86, 44);
inline const QColor Camisa(255, 200, 38);
inline const QColor CamisaSombra(232, 160, 18);
inline const QColor Pantalon(56, 158, 72);
inline const QColor PantalonSombra(36, 120, 52);
inline const QColor Zapato(214, 48, 44);
inline const QColor Suela(250, 246, 236);
inline const QColor Boca(140, 28, 40);
inline const QColor Lengua(240, 112, 122);
inline const QColor Mejilla(255, 110, 110, 120);
}  // namespace tiluk

enum class Ojos { Normales, Abiertos, Felices, Apretados, Enfadados, Mareados, Cerrados };
enum class Cejas { Normales, Alzadas, Preocupadas, Enfadadas };
enum class Boca { Sonrisa, Risa, O, Grito, Triste, Temblorosa, Dientes, Mueca };

// A limb as two angles in degrees, upper segment then lower, measured from straight down;
// positive turns towards the right of the picture (90 points right, 180 points up).
struct Miembro {
    double arriba = 0;
    double abajo = 0;
};

// Everything that changes from one frame to another. "Izq" is the limb on the left of the
// picture.
struct Pose {
    double giro = 0;         // whole body, around the hip, degrees clockwise
    double inclinacion = 0;  // torso and head, around the hip
    double cabeza = 0;       // head, around the neck
    Miembro brazoIzq{-14, -6};
    Miembro brazoDer{14, 6};
    Miembro piernaIzq{-3, 0};
    Miembro piernaDer{3, 0};
    bool brazosDelante = false;  // arms drawn over the head (hands on the face)
    double mirarX = 0;           // pupils, -1..1
    double mirarY = 0;
    Ojos ojos = Ojos::Normales;
    Cejas cejas = Cejas::Normales;
    Boca boca = Boca::Sonrisa;
    bool enfadado = false;  // red face
    bool chichon = false;   // a bump on the head after the fall
    double mechon = 0;      // sway of the hair tuft, degrees
};

// Draws Tiluk with his hip at `cadera`; at scale 1 he stands about 162 pixels tall.
void DibujarTiluk(QPainter& p, const Pose& pose, QPointF cadera, double escala = 1.0);

// Angles that bring a hand to `mano`, given in the frame of the torso at scale 1 (shoulders at
// x = -14 and 14, y = -37; the neck at y = -42; the head's centre 26 above it). `lado` is -1
// for the left arm, +1 for the right; `codoFuera` bends the elbow away from the body.
Miembro BrazoHacia(double lado, QPointF mano, bool codoFuera = true);

// Angles that bring an ankle to `tobillo`, in the body frame (hips at x = -8.5 and 8.5, y = -2).
Miembro PiernaHacia(double lado, QPointF tobillo, bool rodillaFuera = true);

// Where the centre of his head lands on the picture.
QPointF CentroCabeza(const Pose& pose, QPointF cadera, double escala = 1.0);

// The lowest point of his shoes below the hip, at scale 1, for this pose (giro included).
double BajoDeLosPies(const Pose& pose);

}  // namespace medios
