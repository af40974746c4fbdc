// Tiluk's run-time frames: 24-bit bitmaps of the right size, one character in all of them.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <string>

#include "tests/media/LectorMedios.h"

namespace {

using lector::Le16;
using lector::Le32;

struct Fotograma {
    const char* nombre;
    int ancho, alto;
    bool pisaElBorde;  // his shoes on the bottom row: the box stands on the ledge
};

// picTiluk sizes itself to the frames shown on the ledge; the frames below the precipice fill
// the 212 x 223 box of Picture1.
const Fotograma kFotogramas[] = {
    {"Tiluk1.bmp", 105, 171, true},   {"Tiluk2.bmp", 105, 171, true},
    {"Tiluk3.bmp", 105, 171, true},   {"Tiluk5.bmp", 105, 163, true},
    {"Tiluk6.bmp", 105, 171, true},   {"Tiluk9.bmp", 105, 171, true},
    {"Tiluk10.bmp", 105, 171, false}, {"Tiluk11.bmp", 105, 173, true},
    {"Tiluk12.bmp", 105, 173, true},  {"Tiluk14.bmp", 105, 171, true},
    {"Tiluk8.bmp", 212, 223, false},  {"Tiluk13.bmp", 212, 223, false},
    {"Tiluk15.bmp", 212, 223, false}, {"Tiluk16.bmp", 212, 223, false},
    {"Tiluk17.bmp", 212, 223, false},
};

QImage Abrir(const Fotograma& f) {
    return QImage(QString::fromStdString(lector::RutaEnElJuego(f.nombre)), "BMP");
}

bool Cerca(QRgb c, int r, int g, int b, int tolerancia) {
    return std::abs(qRed(c) - r) + std::abs(qGreen(c) - g) + std::abs(qBlue(c) - b) <= tolerancia;
}

// A pixel clearly off the frame's background (its bottom-left pixel).
bool Pintado(const QImage& i, int x, int y) {
    const QRgb fondo = i.pixel(0, i.height() - 1);
    return !Cerca(i.pixel(x, y), qRed(fondo), qGreen(fondo), qBlue(fondo), 60);
}

// How many pixels of a line of the picture are painted.
int PintadosEn(const QImage& i, const QRect& linea) {
    int n = 0;
    for (int y = linea.top(); y <= linea.bottom(); ++y)
        for (int x = linea.left(); x <= linea.right(); ++x) n += Pintado(i, x, y);
    return n;
}

TEST(FotogramasTest, SonBmpDe24BitsSinComprimirDelTamanoDeSuCaja) {
    for (const Fotograma& f : kFotogramas) {
        SCOPED_TRACE(f.nombre);
        const std::vector<std::uint8_t> b = lector::Leer(f.nombre);
        ASSERT_GE(b.size(), 54u) << "missing or truncated";
        EXPECT_EQ(b[0], 'B');
        EXPECT_EQ(b[1], 'M');
        EXPECT_EQ(Le32(b, 2), b.size()) << "file size in the header";
        EXPECT_EQ(Le32(b, 14), 40u) << "BITMAPINFOHEADER";
        EXPECT_EQ(static_cast<int>(Le32(b, 18)), f.ancho);
        EXPECT_EQ(static_cast<int>(Le32(b, 22)), f.alto);
        EXPECT_EQ(Le16(b, 26), 1);
        EXPECT_EQ(Le16(b, 28), 24);
        EXPECT_EQ(Le32(b, 30), 0u) << "uncompressed";
        const std::uint32_t fila = (f.ancho * 3 + 3) / 4 * 4;
        EXPECT_EQ(Le32(b, 10) + fila * f.alto, b.size()) << "pixel rows padded to four bytes";
    }
}

TEST(FotogramasTest, NingunoEstaEnBlancoYTodosSonDistintos) {
    std::vector<QImage> vistas;
    for (const Fotograma& f : kFotogramas) {
        SCOPED_TRACE(f.nombre);
        const QImage i = Abrir(f);
        ASSERT_FALSE(i.isNull());
        // On the window's sky: the four corners are the background colour.
        const QColor cielo = i.pixelColor(0, i.height() - 1);
        EXPECT_EQ(i.pixelColor(0, 0), cielo);
        EXPECT_EQ(i.pixelColor(i.width() - 1, 0), cielo);
        EXPECT_GT(lector::ZonaPintada(i), 0.1);
        EXPECT_GT(lector::Colores(i), 200);
        for (const QImage& otra : vistas) EXPECT_NE(i, otra);
        vistas.push_back(i);
    }
}

TEST(FotogramasTest, TodosLlevanLosColoresDeTiluk) {
    // Yellow shirt, green shorts, red shoes and his skin, in every frame.
    struct Color {
        const char* que;
        int r, g, b;
    };
    const Color colores[] = {{"shirt", 255, 200, 38},
                             {"shorts", 56, 158, 72},
                             {"shoes", 214, 48, 44},
                             {"skin", 255, 221, 184}};
    for (const Fotograma& f : kFotogramas) {
        SCOPED_TRACE(f.nombre);
        const QImage i = Abrir(f).convertToFormat(QImage::Format_RGB32);
        for (const Color& c : colores) {
            int cuantos = 0;
            for (int y = 0; y < i.height(); ++y)
                for (int x = 0; x < i.width(); ++x)
                    cuantos += Cerca(i.pixel(x, y), c.r, c.g, c.b, 24);
            EXPECT_GE(cuantos, 12) << c.que;
        }
    }
}

TEST(FotogramasTest, ElQuePisaLaRepisaTocaLaUltimaFilaYElDelSaltoNo) {
    for (const Fotograma& f : kFotogramas) {
        if (f.ancho != 105) continue;
        SCOPED_TRACE(f.nombre);
        const QImage i = Abrir(f).convertToFormat(QImage::Format_RGB32);
        int ultimaPintada = -1;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (Pintado(i, x, y)) ultimaPintada = y;
        if (f.pisaElBorde)
            EXPECT_EQ(ultimaPintada, i.height() - 1);
        else
            EXPECT_LT(ultimaPintada, i.height() - 1) << "in the air";
    }
}

// Nothing of him (an ear, a drop of sweat, a hand, a cloud of steam) is cut by the edges of
// his box: only his shoes rest on the bottom row on the ledge, and on the ledge the pusher's
// plate, right against the box's left edge, touches him in every pose but the leap in the air.
TEST(FotogramasTest, NadaSeCortaYLaPlacaDelEmpujadorLoToca) {
    for (const Fotograma& f : kFotogramas) {
        SCOPED_TRACE(f.nombre);
        const QImage i = Abrir(f).convertToFormat(QImage::Format_RGB32);
        const int w = i.width(), h = i.height();
        EXPECT_EQ(PintadosEn(i, QRect(0, 0, w, 1)), 0) << "top edge";
        EXPECT_EQ(PintadosEn(i, QRect(w - 1, 0, 1, h)), 0) << "right edge";
        const bool enLaRepisa = f.ancho == 105;
        if (!enLaRepisa) {
            EXPECT_EQ(PintadosEn(i, QRect(0, 0, 1, h)), 0) << "left edge";
            EXPECT_EQ(PintadosEn(i, QRect(0, h - 1, w, 1)), 0) << "bottom edge";
        } else if (f.pisaElBorde) {
            EXPECT_GT(PintadosEn(i, QRect(0, 0, 2, h)), 0) << "the plate touches him";
        }
    }
    // The falling figure beside the precipice is whole too.
    const QImage cayendo =
        QImage(QStringLiteral(":/art/Picture5.png")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(cayendo.isNull());
    const int w = cayendo.width(), h = cayendo.height();
    for (const QRect& borde :
         {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
        EXPECT_EQ(PintadosEn(cayendo, borde), 0);
}

TEST(FotogramasTest, AbajoDelPrecipicioCabeEnLoQueLaVentanaMuestra) {
    // Picture1 (212 x 223) stands partly outside the 794 x 548 window at each step of the
    // fall and the anger; what he does must lie in the area the window shows, his hair and
    // hands a few pixels clear of its right edge.
    constexpr int kHolgura = 6;
    const struct {
        const char* nombre;
        int left, top;  // twips
    } pasos[] = {{"Tiluk8.bmp", 9060, 5310},  {"Tiluk13.bmp", 9660, 5410},
                 {"Tiluk15.bmp", 9300, 6610}, {"Tiluk16.bmp", 9760, 5410},
                 {"Tiluk14.bmp", 9460, 5410}, {"Tiluk17.bmp", 10600, 5410}};
    for (const auto& paso : pasos) {
        SCOPED_TRACE(paso.nombre);
        const QImage i = QImage(QString::fromStdString(lector::RutaEnElJuego(paso.nombre)), "BMP")
                             .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(i.isNull());
        const QRgb fondo = i.pixel(0, 0);
        const int anchoVisto = (11910 - paso.left) / 15;
        const int altoVisto = (8220 - paso.top) / 15;
        int derecha = -1, abajo = -1;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                if (!Cerca(i.pixel(x, y), qRed(fondo), qGreen(fondo), qBlue(fondo), 24)) {
                    derecha = std::max(derecha, x);
                    abajo = std::max(abajo, y);
                }
        EXPECT_LT(derecha, anchoVisto - kHolgura);
        EXPECT_LT(abajo, altoVisto);
    }
}

}  // namespace
