// The window-layout art compiled in as ":/art/<name>": sizes, content and how it meets the
// controls laid over it.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <cstdlib>

#include "tests/media/LectorMedios.h"

namespace {

struct Arte {
    const char* nombre;
    int ancho, alto;
};

const Arte kArte[] = {
    {"fondo.png", 570, 362},     {"picFondo1.png", 570, 360},     {"picFondo2.png", 570, 360},
    {"picFondo3.png", 570, 360}, {"picFondo4.png", 570, 361},     {"picFondo5.png", 570, 360},
    {"picFondo6.png", 570, 361}, {"Image1.png", 601, 31},         {"Image2.png", 31, 353},
    {"Picture5.png", 157, 172},  {"presenta.png", 629, 361},      {"presentaTiluk.png", 41, 64},
    {"icono.png", 64, 64},       {"nivel.png", 565, 306},         {"nivelPicture1.png", 105, 171},
    {"puntos.png", 465, 306},    {"puntosPicPuntos.png", 41, 64},
};

QImage Recurso(const char* nombre) {
    return QImage(QStringLiteral(":/art/") + QString::fromLatin1(nombre));
}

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

TEST(ArteDeLasVentanas, CadaDibujoEstaCompiladoConSuTamanoYNoEnBlanco) {
    for (const Arte& a : kArte) {
        SCOPED_TRACE(a.nombre);
        const QImage i = Recurso(a.nombre);
        ASSERT_FALSE(i.isNull()) << "not in the resources";
        EXPECT_EQ(i.width(), a.ancho);
        EXPECT_EQ(i.height(), a.alto);
        EXPECT_GT(lector::ZonaPintada(i), 0.03);
        EXPECT_GT(lector::Colores(i), 30);
    }
}

TEST(ArteDeLasVentanas, LosSeisEscenariosSonDistintos) {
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

TEST(ArteDeLasVentanas, ElFondoEsBlancoDondeCaminaTiluk) {
    // Tiluk's frames have a white background and cover rows up to 166 of the window, above
    // the ledge.
    const QImage fondo = Recurso("fondo.png");
    TodoDeUnColor(fondo, QRect(0, 0, 570, 167), Qt::white);
}

TEST(ArteDeLasVentanas, LasFichasDePuntosSeAsientanSobreElNaranjaLiso) {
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

TEST(ArteDeLasVentanas, LaPantallaDeNivelTieneSitioParaTilukYSusFichas) {
    const QImage fondo = Recurso("nivel.png");
    // "Tiluk1.bmp", white around him, stands at (420, 76) on a white stage.
    TodoDeUnColor(fondo, QRect(420, 76, 105, 171), Qt::white);
    // The five letter tiles stand on the plain colour.
    TodoDeUnColor(fondo, QRect(304, 252, 5 * 48 - 9, 47), kNaranja);
}

TEST(ArteDeLasVentanas, ElIconoEsRedondoSobreTransparente) {
    const QImage icono = Recurso("icono.png");
    for (const QPoint esquina : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)})
        EXPECT_EQ(icono.pixelColor(esquina).alpha(), 0);
    EXPECT_EQ(icono.pixelColor(32, 32).alpha(), 255);
}

}  // namespace
