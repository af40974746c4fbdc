#include "media/Ayuda.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "media/Adornos.h"
#include "media/Azar.h"
#include "media/Fondos.h"
#include "media/Paisaje.h"
#include "media/Personaje.h"

namespace medios {

namespace {

// The cream of the panels behind texts: calm, so dark blue letters read on it.
const QColor kCrema(255, 244, 214);
const QColor kBordeCrema(226, 160, 96);

// A burst of `cuantos` rays of `color` turning around `centro`, over `zona`: a conical
// gradient whose stops switch between the colour and clear, with a pixel-soft edge.
void Resplandor(QPainter& p, QPointF centro, int cuantos, const QColor& color, const QRectF& zona) {
    QConicalGradient g(centro, 0);
    const QColor claro(color.red(), color.green(), color.blue(), 0);
    const double paso = 1.0 / cuantos, borde = paso * 0.04;
    for (int k = 0; k < cuantos; ++k) {
        g.setColorAt(k * paso, claro);
        g.setColorAt(k * paso + borde, color);
        g.setColorAt((k + 0.5) * paso - borde, color);
        g.setColorAt((k + 0.5) * paso, claro);
    }
    g.setColorAt(1.0, claro);
    p.fillRect(zona, g);
}

// A cream panel with a soft shadow and a warm border.
void Panel(QPainter& p, const QRectF& r) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 60, 20, 40));
    p.drawRoundedRect(r.translated(2, 2), 8, 8);
    p.setPen(QPen(kBordeCrema, 1.5));
    p.setBrush(kCrema);
    p.drawRoundedRect(r, 8, 8);
}

// A question mark drawn with a round pen, about `alto` tall, its dot at the bottom.
void Interrogacion(QPainter& p, QPointF arriba, double alto, const QColor& color) {
    const double r = alto * 0.26;
    QPainterPath gancho;
    gancho.moveTo(arriba + QPointF(-r, r));
    gancho.arcTo(QRectF(arriba.x() - r, arriba.y(), 2 * r, 2 * r), 180, -250);
    gancho.quadTo(arriba + QPointF(0, r * 2.3), arriba + QPointF(0, alto * 0.72));
    p.setPen(QPen(color, alto * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(gancho);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(arriba + QPointF(0, alto * 0.95), alto * 0.09, alto * 0.09);
}

// A green letter tile with a red question mark, as the play's letter boxes.
void Ficha(QPainter& p, const QRectF& r) {
    p.setPen(QPen(QColor(30, 123, 50), 1.5));
    p.setBrush(QColor(60, 176, 67));
    p.drawRoundedRect(r, 4, 4);
    Interrogacion(p, QPointF(r.center().x(), r.top() + r.height() * 0.18), r.height() * 0.6,
                  QColor(232, 30, 30));
}

// An open book seen from above, its pages lined with words, in `r`.
void Libro(QPainter& p, const QRectF& r) {
    const double medio = r.center().x();
    // The cover, showing under the pages.
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(QColor(178, 40, 44));
    p.drawRoundedRect(r, 3, 3);
    // The two pages, curving down into the spine.
    for (int lado : {-1, 1}) {
        const double fuera = medio + lado * (r.width() / 2 - 3);
        QPainterPath pagina(QPointF(medio, r.top() + 6));
        pagina.quadTo(QPointF((medio + fuera) / 2, r.top() - 1), QPointF(fuera, r.top() + 3));
        pagina.lineTo(fuera, r.bottom() - 4);
        pagina.quadTo(QPointF((medio + fuera) / 2, r.bottom() - 8), QPointF(medio, r.bottom() - 2));
        pagina.closeSubpath();
        QLinearGradient g(QPointF(fuera, 0), QPointF(medio, 0));
        g.setColorAt(0.0, QColor(255, 253, 244));
        g.setColorAt(0.8, QColor(246, 238, 216));
        g.setColorAt(1.0, QColor(214, 200, 170));
        p.setPen(QPen(kTinta, 1.0));
        p.setBrush(g);
        p.drawPath(pagina);
        // Headwords in red, then their definitions in grey.
        for (int k = 0; k < 6; ++k) {
            const double y = r.top() + 9 + k * (r.height() - 16) / 6.0;
            const double x0 = lado < 0 ? fuera + 3 : medio + 4;
            const double x1 = lado < 0 ? medio - 4 : fuera - 3;
            const double corte = x0 + (x1 - x0) * (k % 3 == 0 ? 0.3 : 0.0);
            if (k % 3 == 0) {
                p.setPen(QPen(QColor(200, 40, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
                p.drawLine(QPointF(x0, y), QPointF(corte, y));
            }
            p.setPen(QPen(QColor(140, 140, 150), 1.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(corte + (k % 3 == 0 ? 2 : 0), y), QPointF(x1 - (k % 2) * 5, y));
        }
    }
}

// A magnifying glass whose lens is centred on `centro`.
void Lupa(QPainter& p, QPointF centro, double radio) {
    const QPointF mango0 = centro + QPointF(radio * 0.72, radio * 0.72);
    const QPointF mango1 = centro + QPointF(radio * 1.65, radio * 1.65);
    p.setPen(QPen(kTinta, radio * 0.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mango0, mango1);
    p.setPen(QPen(QColor(120, 70, 30), radio * 0.34, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mango0, mango1);
    QRadialGradient vidrio(centro - QPointF(radio * 0.3, radio * 0.3), radio * 1.2);
    vidrio.setColorAt(0.0, QColor(255, 255, 255, 150));
    vidrio.setColorAt(1.0, QColor(170, 214, 250, 110));
    p.setPen(QPen(QColor(90, 90, 100), radio * 0.22));
    p.setBrush(vidrio);
    p.drawEllipse(centro, radio, radio);
    p.setPen(QPen(QColor(255, 255, 255, 220), radio * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centro.x() - radio * 0.7, centro.y() - radio * 0.7, radio * 1.4, radio * 1.4),
              110 * 16, 70 * 16);
}

// The globe of the web: blue, with meridians and parallels.
void Globo(QPainter& p, QPointF centro, double radio) {
    QRadialGradient mar(centro - QPointF(radio * 0.4, radio * 0.4), radio * 1.4);
    mar.setColorAt(0.0, QColor(150, 210, 255));
    mar.setColorAt(1.0, QColor(30, 100, 200));
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(mar);
    p.drawEllipse(centro, radio, radio);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centro, radio * 0.45, radio);
    p.drawLine(centro - QPointF(0, radio), centro + QPointF(0, radio));
    for (double f : {-0.5, 0.0, 0.5}) {
        const double y = centro.y() + f * radio;
        const double media = radio * std::sqrt(1 - f * f);
        p.drawLine(QPointF(centro.x() - media, y), QPointF(centro.x() + media, y));
    }
}

}  // namespace

QImage Normas() {
    constexpr int ancho = 685, alto = 535;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(60);
    // A burst of light behind the title, fading before the introduction box.
    Resplandor(p, QPointF(342, 36), 36, QColor(255, 214, 162), QRectF(0, 0, ancho, 72));
    QLinearGradient funde(QPointF(0, 50), QPointF(0, 72));
    funde.setColorAt(0.0, QColor(255, 192, 128, 0));
    funde.setColorAt(1.0, kNaranja);
    p.fillRect(QRectF(0, 50, ancho, 22), funde);
    // Letter tiles that hide a question, as the game's tiles hide the key word.
    for (double x : {76.0, 108.0, 140.0, 520.0, 552.0, 584.0})
        Ficha(p, QRectF(x, 18 + (static_cast<int>(x) % 3) * 4, 24, 30));
    Destello(p, QPointF(70, 60), 5);
    Destello(p, QPointF(612, 12), 5);
    Estrella(p, QPointF(166, 14), 5, QColor(255, 230, 120), azar.Entre(0, 72));
    Estrella(p, QPointF(516, 62), 5, QColor(255, 230, 120), azar.Entre(0, 72));
    // Under the middle box, on either side of ACEPTAR: a few sparkles.
    Destello(p, QPointF(268, 500), 5);
    Destello(p, QPointF(424, 496), 5);
    return i;
}

QImage Acerca() {
    constexpr int ancho = 305, alto = 540;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    Azar azar(61);
    // Soft rays from the letter tiles, under the panels.
    Resplandor(p, QPointF(152, 196), 30, QColor(255, 204, 150), QRectF(0, 0, ancho, alto));
    // The panels: title and version, above the blue line; the words above the tiles; the
    // middle texts.
    Panel(p, QRectF(55, 14, 195, 76));
    Panel(p, QRectF(55, 104, 195, 66));
    Panel(p, QRectF(55, 228, 195, 153));
    // Sparkles beside the advert and in the lower corners.
    Destello(p, QPointF(34, 420), 6);
    Destello(p, QPointF(272, 430), 6);
    Estrella(p, QPointF(30, 500), 7, QColor(255, 230, 120), 10);
    Estrella(p, QPointF(276, 498), 6, QColor(255, 230, 120), 40);
    Estrella(p, QPointF(36, 462), 4, QColor(255, 240, 170), azar.Entre(0, 72));
    Estrella(p, QPointF(268, 468), 4, QColor(255, 240, 170), azar.Entre(0, 72));
    return i;
}

QImage AcercaFicha() {
    QImage i = Lienzo(41, 64, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A card with a dark edge and a white rim.
    const QRectF r(0, 0, 41, 64);
    p.setPen(QPen(Qt::white, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    p.setPen(QPen(kTinta, 1.5));
    p.drawRoundedRect(r.adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
    const QRectF dentro = r.adjusted(3.5, 3.5, -3.5, -3.5);
    p.save();
    p.setClipRect(dentro);
    Degradado(p, dentro, {QColor(255, 236, 170), QColor(255, 250, 226)});
    p.setBrush(QColor(96, 176, 70));
    p.drawRect(QRectF(dentro.left(), dentro.bottom() - 7, dentro.width(), 7));
    Pose pose;
    pose.brazoDer = {150, 40};  // a finger at his head
    pose.brazoIzq = {-20, -10};
    pose.cabeza = -6;
    pose.mirarX = 0.6;
    pose.mirarY = -0.8;
    pose.cejas = Cejas::Alzadas;
    pose.boca = Boca::O;
    constexpr double escala = 0.27;
    DibujarTiluk(
        p, pose,
        QPointF(dentro.center().x() - 5, dentro.bottom() - 4 - BajoDeLosPies(pose) * escala),
        escala);
    Interrogacion(p, QPointF(30, 8), 15, QColor(220, 40, 40));
    p.restore();
    return i;
}

QImage AcercaPublicidad() {
    constexpr int ancho = 185, alto = 60;
    QImage i = Lienzo(ancho, alto, kNaranja);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing, true);
    // A white card with a blue frame, as a link button.
    const QRectF tarjeta(0.75, 0.75, ancho - 1.5, alto - 1.5);
    QLinearGradient cielo(QPointF(0, 0), QPointF(0, alto));
    cielo.setColorAt(0.0, QColor(236, 246, 255));
    cielo.setColorAt(1.0, QColor(196, 224, 250));
    p.setPen(QPen(QColor(0, 0, 192), 1.5));
    p.setBrush(cielo);
    p.drawRoundedRect(tarjeta, 6, 6);
    Libro(p, QRectF(10, 10, 86, 42));
    Lupa(p, QPointF(76, 24), 11);
    // A dotted road from the book to the web.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 192));
    for (int k = 0; k < 5; ++k) p.drawEllipse(QPointF(110 + k * 8, 31), 1.6, 1.6);
    QPainterPath punta(QPointF(146, 26));
    punta.lineTo(153, 31);
    punta.lineTo(146, 36);
    punta.closeSubpath();
    p.drawPath(punta);
    Globo(p, QPointF(167, 31), 13);
    Destello(p, QPointF(176, 12), 4);
    return i;
}

}  // namespace medios
