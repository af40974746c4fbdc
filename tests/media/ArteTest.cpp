// The window-layout art compiled in as ":/art/<name>": sizes, content and how it meets the
// controls laid over it.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tests/media/ArteCompilado.h"

namespace {

using arte::Recurso;

const arte::Medida kArte[] = {
    {"fondo.png", 794, 548},     {"picFondo1.png", 570, 360},     {"picFondo2.png", 570, 360},
    {"picFondo3.png", 570, 360}, {"picFondo4.png", 570, 361},     {"picFondo5.png", 570, 360},
    {"picFondo6.png", 570, 361}, {"Image1.png", 601, 31},         {"Image2.png", 31, 353},
    {"Picture5.png", 157, 172},  {"presenta.png", 629, 361},      {"presentaTiluk.png", 41, 64},
    {"icono.png", 64, 64},       {"nivel.png", 565, 306},         {"nivelPicture1.png", 105, 171},
    {"puntos.png", 465, 306},    {"puntosPicPuntos.png", 41, 64},
};

// The light orange of the level and bonus screens.
const QColor kNaranja(255, 192, 128);

void TodoDeUnColor(const QImage& i, const QRect& zona, const QColor& color) {
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (i.pixelColor(x, y) != color) {
                ADD_FAILURE() << "pixel " << x << "," << y << " is "
                              << i.pixelColor(x, y).name().toStdString();
                return;
            }
}

TEST(ArteTest, CadaDibujoEstaCompiladoConSuTamanoYNoEnBlanco) {
    for (const arte::Medida& m : kArte) arte::ComprobarDibujo(m);
}

TEST(ArteTest, LosSeisEscenariosSonDistintos) {
    QImage escenarios[6];
    for (int n = 0; n < 6; ++n)
        escenarios[n] = Recurso(QStringLiteral("picFondo%1.png").arg(n + 1).toLatin1().constData())
                            .convertToFormat(QImage::Format_RGB32);
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b) {
            SCOPED_TRACE(testing::Message() << "picFondo" << a + 1 << " and picFondo" << b + 1);
            double diferencia = 0;
            for (int y = 0; y < 360; y += 3)
                for (int x = 0; x < 570; x += 3) {
                    const QRgb p = escenarios[a].pixel(x, y), q = escenarios[b].pixel(x, y);
                    diferencia += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                                  std::abs(qBlue(p) - qBlue(q));
                }
            EXPECT_GT(diferencia / (120 * 190 * 3), 12.0) << "mean difference per channel";
        }
}

QImage Fotograma(const char* nombre) {
    return QImage(QString::fromStdString(lector::RutaEnElJuego(nombre)), "BMP");
}

// Tiluk's frames are bitmaps with no transparency: wherever the game puts one, the window's
// background under its box is the frame's own background colour, so no box shows around him.
// Places in twips, as the game sets them: on the ledge his box follows the pusher (a step of
// 1140 a failure, 250 back at the sixth and forward again at the seventh) at tops -60, 60 (the
// fifth failure) and -90 (the anguish); below the precipice the fall and the anger place him.
TEST(ArteTest, TilukSeAsientaSobreLoQueHayDetras) {
    struct Lugar {
        const char* fotograma;
        int izquierda, arriba;
    };
    const Lugar lugares[] = {
        {"Tiluk1.bmp", 1020, -60},   {"Tiluk9.bmp", 1020, -60},    {"Tiluk10.bmp", 1020, -60},
        {"Tiluk2.bmp", 2160, -60},   {"Tiluk3.bmp", 3300, -60},    {"Tiluk2.bmp", 4440, -60},
        {"Tiluk3.bmp", 5580, -60},   {"Tiluk5.bmp", 6720, 60},     {"Tiluk11.bmp", 7610, -90},
        {"Tiluk12.bmp", 7610, -90},  {"Tiluk6.bmp", 9000, -60},    {"Tiluk14.bmp", 1020, -60},
        {"Tiluk14.bmp", 6720, -60},  {"Tiluk14.bmp", 7610, -60},   {"Tiluk8.bmp", 9060, 5310},
        {"Tiluk13.bmp", 9660, 5410}, {"Tiluk15.bmp", 9300, 6610},  {"Tiluk16.bmp", 9760, 5410},
        {"Tiluk14.bmp", 9460, 5410}, {"Tiluk17.bmp", 10600, 5410},
    };
    const QImage fondo = Recurso("fondo.png").convertToFormat(QImage::Format_RGB32);
    for (const Lugar& l : lugares) {
        SCOPED_TRACE(testing::Message() << l.fotograma << " at " << l.izquierda << "," << l.arriba);
        const QImage f = Fotograma(l.fotograma).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(f.isNull());
        const QRect caja =
            QRect(static_cast<int>(std::lround(l.izquierda / 15.0)),
                  static_cast<int>(std::lround(l.arriba / 15.0)), f.width(), f.height())
                .intersected(fondo.rect());
        TodoDeUnColor(fondo, caja, f.pixelColor(0, 0));
    }
    // The falling figure passes three heights beside the precipice.
    const QImage cayendo = Recurso("Picture5.png").convertToFormat(QImage::Format_RGB32);
    for (int arriba : {1230, 2460, 3690}) {
        const QRect caja = QRect(620, static_cast<int>(std::lround(arriba / 15.0)), cayendo.width(),
                                 cayendo.height())
                               .intersected(fondo.rect());
        TodoDeUnColor(fondo, caja, cayendo.pixelColor(0, 0));
    }
}

// Black captions stand over the scenery: what lies behind their text must be light and calm
// in every scene (no tree, house or dark rock under a letter). Rectangles in the scenery's
// own pixels, over the captions' text.
TEST(ArteTest, LosRotulosSeLeenEnLosSeisEscenarios) {
    struct Rotulo {
        const char* texto;
        QRect zona;
    };
    const Rotulo rotulos[] = {
        {"Fallos:", {14, 17, 93, 33}},   {"Palabra:", {14, 151, 109, 33}},
        {"Nivel:", {14, 217, 109, 33}},  {"Modo", {14, 287, 183, 21}},
        {"Tiluks:", {238, 301, 81, 25}}, {"Plenos:", {422, 301, 66, 25}},
    };
    for (int n = 1; n <= 6; ++n) {
        const QImage escena =
            Recurso(QStringLiteral("picFondo%1.png").arg(n).toLatin1().constData());
        for (const Rotulo& r : rotulos) {
            SCOPED_TRACE(testing::Message() << "picFondo" << n << ", " << r.texto);
            double suma = 0, cuadrados = 0, minima = 255;
            int cuantos = 0;
            for (int y = r.zona.top(); y <= r.zona.bottom(); ++y)
                for (int x = r.zona.left(); x <= r.zona.right(); ++x) {
                    const QColor c = escena.pixelColor(x, y);
                    const double luz = 0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue();
                    suma += luz;
                    cuadrados += luz * luz;
                    minima = std::min(minima, luz);
                    ++cuantos;
                }
            const double media = suma / cuantos;
            EXPECT_GE(media, 190) << "light enough";
            EXPECT_LE(std::sqrt(cuadrados / cuantos - media * media), 20) << "calm";
            EXPECT_GE(minima, 150) << "nothing dark under a letter";
        }
    }
}

QColor Media(const QImage& i, const QRect& zona) {
    double r = 0, g = 0, b = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const QColor c = i.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    const double n = zona.width() * zona.height();
    return QColor(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

int Distancia(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// The precipice's picture (Image2, right of the scenery) is the rock face. The scenery has
// no rock of its own beside it: the seventh failure box and the last letter box of a
// ten-letter word stand over its last fifty columns (rows 13 to 128), where each scene must go
// on as it does just left of them, not turn into a wall.
TEST(ArteTest, JuntoAlPrecipicioSigueElEscenarioYNoUnaPared) {
    const QRect bajoLasCasillas(520, 13, 50, 116);
    const QRect másALaIzquierda = bajoLasCasillas.translated(-120, 0);
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(testing::Message() << "picFondo" << n);
        const QImage escena =
            Recurso(QStringLiteral("picFondo%1.png").arg(n).toLatin1().constData());
        EXPECT_LE(Distancia(Media(escena, bajoLasCasillas), Media(escena, másALaIzquierda)), 45);
    }
}

// The window's background lays one row of grass above the ledge (Image1, at 2,168), so that
// Tiluk's feet meet the grass: that row must run on along the ledge's whole flat top (its
// right end rounds off over the last ten pixels), or a one-pixel step shows where it stops.
TEST(ArteTest, LaHierbaDelFondoSigueLaRepisaSinEscalon) {
    const QImage fondo = Recurso("fondo.png").convertToFormat(QImage::Format_RGB32);
    const QImage repisa = Recurso("Image1.png");
    const QColor cielo = fondo.pixelColor(fondo.width() - 1, 0);
    int huecos = 0;
    for (int x = 2; x < 2 + repisa.width() - 10; ++x)
        if (fondo.pixelColor(x, 167) == cielo) ++huecos;
    EXPECT_EQ(huecos, 0);
}

TEST(ArteTest, LasFichasDePuntosSeAsientanSobreElNaranjaLiso) {
    // The tokens are opaque pictures in the colour of the screen: the background must be that
    // plain colour wherever one stands (five on top, seven and three below).
    const QImage fondo = Recurso("puntos.png");
    const QImage ficha = Recurso("puntosPicPuntos.png");
    EXPECT_EQ(ficha.pixelColor(0, ficha.height() - 1), kNaranja);
    EXPECT_EQ(ficha.pixelColor(ficha.width() - 1, ficha.height() - 1), kNaranja);
    for (int k = 0; k < 5; ++k) TodoDeUnColor(fondo, QRect(12 + 56 * k, 50, 41, 64), kNaranja);
    for (int k = 0; k < 7; ++k) TodoDeUnColor(fondo, QRect(12 + 56 * k, 172, 41, 64), kNaranja);
    for (int k = 0; k < 3; ++k) TodoDeUnColor(fondo, QRect(12 + 56 * k, 240, 41, 64), kNaranja);
}

TEST(ArteTest, LaPantallaDeNivelTieneSitioParaTilukYSusFichas) {
    const QImage fondo = Recurso("nivel.png");
    // "Tiluk1.bmp" stands at (420, 76) on a stage of his own background colour.
    TodoDeUnColor(fondo, QRect(420, 76, 105, 171), Fotograma("Tiluk1.bmp").pixelColor(0, 0));
    // The five letter tiles stand on the plain colour.
    TodoDeUnColor(fondo, QRect(304, 252, 5 * 48 - 9, 47), kNaranja);
}

TEST(ArteTest, LaCopaDeLaBonificacionCabeEnteraEnLaVentana) {
    // The trophy at the bottom right is outlined in dark ink: none of it on the last columns.
    const QImage puntos = Recurso("puntos.png");
    for (int y = 0; y < puntos.height(); ++y)
        for (int x = puntos.width() - 3; x < puntos.width(); ++x)
            EXPECT_GT(puntos.pixelColor(x, y).lightness(), 90) << x << "," << y;
}

TEST(ArteTest, ElIconoEsRedondoSobreTransparente) {
    const QImage icono = Recurso("icono.png");
    for (const QPoint esquina : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
        EXPECT_EQ(icono.pixelColor(esquina).alpha(), 0);
    EXPECT_EQ(icono.pixelColor(32, 32).alpha(), 255);
}

}  // namespace
