// The art of the rules page and the about screen: sizes, content, and calm light panels
// where the about screen's texts are read.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include "tests/media/ArteCompilado.h"

namespace {

using arte::Recurso;

TEST(AyudaArteTest, CadaDibujoEstaCompiladoConSuTamanoYNoEnBlanco) {
    const arte::Medida medidas[] = {{"normas.png", 685, 535},
                                    {"acerca.png", 305, 540},
                                    {"acercaPicAcerca.png", 41, 64},
                                    {"acercaPubli.png", 185, 60}};
    for (const arte::Medida& m : medidas) {
        arte::ComprobarDibujo(m);
        EXPECT_FALSE(Recurso(m.nombre).hasAlphaChannel()) << m.nombre;
    }
}

// The information labels are clear, in dark blue: what lies behind them must be one light,
// plain colour.
TEST(AyudaArteTest, LosTextosDeAcercaSeLeenSobrePanelesClaros) {
    const QImage fondo = Recurso("acerca.png");
    const QRect etiquetas[] = {{60, 22, 185, 37},  {60, 64, 185, 19},  {60, 108, 185, 29},
                               {60, 140, 185, 28}, {60, 232, 185, 77}, {60, 318, 185, 57}};
    const QColor crema = fondo.pixelColor(etiquetas[0].center());
    EXPECT_GT(crema.lightness(), 220);
    for (const QRect& r : etiquetas) {
        SCOPED_TRACE(r.y());
        int distintos = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (fondo.pixelColor(x, y) != crema) ++distintos;
        EXPECT_EQ(distintos, 0);
    }
}

}  // namespace
