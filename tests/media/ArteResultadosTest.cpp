// The art of the results' windows: sizes, and how it meets the controls laid over it.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>

#include "tests/media/ArteCompilado.h"

namespace {

QImage Recurso(const char* nombre) {
    return arte::Recurso(nombre).convertToFormat(QImage::Format_RGB32);
}

// A control's place in twips, as pixels of a picture drawn at (left, top) twips.
QRect EnPixeles(int left, int top, int width, int height, int origenX = 0, int origenY = 0) {
    return {(left - origenX) / 15, (top - origenY) / 15, width / 15, height / 15};
}

int Oscuros(const QImage& i, const QRect& zona) {
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (qGray(i.pixel(x, y)) < 150) ++n;
    return n;
}

TEST(ArteResultadosTest, CadaDibujoEstaCompiladoConSuTamanoYNoEnBlanco) {
    const arte::Medida medidas[] = {
        {"fecha.png", 580, 480},        {"fechaEstrella.png", 48, 46}, {"tilukPequeno.png", 37, 60},
        {"diploma1.png", 703, 437},     {"diploma2.png", 703, 437},    {"cortina.png", 360, 438},
        {"diplomaFondo.png", 800, 600}, {"cuadro.png", 737, 603},      {"ultimas.png", 765, 626},
        {"nombre.png", 325, 117},
    };
    for (const arte::Medida& m : medidas) arte::ComprobarDibujo(m);
}

TEST(ArteResultadosTest, LasEstrellasDeLaEnhorabuenaNoSeVenComoCajas) {
    // Each star's picture stands on the glow; its own ground must be the glow's colour there,
    // all around its edge, so it shows as a star and not as a box.
    const QImage fondo = Recurso("fecha.png");
    const QImage estrella = Recurso("fechaEstrella.png");
    const QRgb suelo = estrella.pixel(0, 0);
    const int sitios[18][2] = {{420, 1830},  {420, 2640},  {1500, 3540}, {2460, 3540}, {3420, 3540},
                               {4380, 3540}, {5340, 3540}, {6300, 3540}, {7380, 2640}, {7380, 1830},
                               {7380, 1020}, {6300, 180},  {5340, 180},  {4380, 180},  {3420, 180},
                               {2460, 180},  {1500, 180},  {420, 1020}};
    for (const auto& s : sitios) {
        SCOPED_TRACE(testing::Message() << "star at " << s[0] << "," << s[1]);
        const QRect r = EnPixeles(s[0], s[1], 720, 690);
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y : {r.top(), r.bottom()})
                ASSERT_EQ(fondo.pixel(x, y), suelo) << x << "," << y;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x : {r.left(), r.right()})
                ASSERT_EQ(fondo.pixel(x, y), suelo) << x << "," << y;
    }
    for (int x = 0; x < estrella.width(); ++x) EXPECT_EQ(estrella.pixel(x, 0), suelo);
}

TEST(ArteResultadosTest, ElDiplomaDejaEnBlancoDondeVanLasCasillas) {
    // The diploma picture stands at 510,360; the five boxes of the window cover its blanks.
    struct Casilla {
        const char* nombre;
        int left, top, width;
    };
    const Casilla casillas[] = {{"Text1 name", 6540, 1920, 2445},
                                {"Text2 mode", 4650, 3570, 3195},
                                {"Text3 tiluks", 5310, 4320, 1155},
                                {"Text4 plenos", 3270, 5130, 585},
                                {"Text5 date", 6390, 5190, 1935}};
    for (const char* nombre : {"diploma1.png", "diploma2.png"}) {
        const QImage d = Recurso(nombre);
        for (const Casilla& c : casillas) {
            SCOPED_TRACE(testing::Message() << nombre << " " << c.nombre);
            EXPECT_EQ(Oscuros(d, EnPixeles(c.left, c.top, c.width, 525, 510, 360)), 0);
            // The wording stands beside the box: ink in the band of the same height.
            EXPECT_GT(Oscuros(d, QRect(60, (c.top - 360) / 15, 583, 35)), 100);
        }
        // The four figures on the margins stand on plain parchment too.
        for (const auto& f : {std::pair{1440, 3030}, {1440, 4170}, {9750, 3030}, {9750, 4170}}) {
            EXPECT_EQ(Oscuros(d, EnPixeles(f.first, f.second, 555, 900, 510, 360)), 0);
        }
    }
}

TEST(ArteResultadosTest, ElPluralSoloCambiaLaLineaDeLasTreintaPalabras) {
    const QImage uno = Recurso("diploma1.png"), varios = Recurso("diploma2.png");
    int fuera = 0, dentro = 0;
    for (int y = 0; y < uno.height(); ++y)
        for (int x = 0; x < uno.width(); ++x) {
            if (uno.pixel(x, y) == varios.pixel(x, y)) continue;
            // The line "ha acertado" / "han acertado las 30 palabras".
            (y >= 158 && y < 198 ? dentro : fuera)++;
        }
    EXPECT_EQ(fuera, 0);
    EXPECT_GT(dentro, 200);
}

}  // namespace
