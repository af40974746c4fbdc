/*
 * Checks LoadPicture against hand-made bitmap headers, the lookup of bare file names in the folder
 * set by FijarCarpetaPrograma, and how an AutoSize PictureBox takes its size from a picture.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/model/CarpetaPrograma.h"
#include "platform/model/Controls.h"
#include "platform/model/Form.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/harness/Servicios.h"

namespace {

using namespace plataforma;

// Builds a 54-byte header of zeros with "BM" and the width and height as little-endian 32-bit
// values at offsets 18 and 22; a negative height keeps its two's-complement bytes.
QByteArray Cabecera(int ancho, int alto) {
    QByteArray bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        bmp[18 + i] = static_cast<char>((ancho >> (8 * i)) & 0xFF);
        bmp[22 + i] = static_cast<char>((alto >> (8 * i)) & 0xFF);
    }
    return bmp;
}

// Each case is written to its own file; a width or height of 0 in a case means LoadPicture must
// give an empty picture. A negative height is reported as positive, and a width of 0 or 200000 is
// refused.
TEST(PictureTest, OnlyAReadableBitmapGivesAPicture) {
    QTemporaryDir carpeta;
    const struct {
        const char* nombre;
        QByteArray bytes;
        int ancho, alto;  // 0: no picture
    } casos[] = {
        {"bueno.bmp", Cabecera(105, 171), 105, 171},
        {"invertido.bmp", Cabecera(105, -171), 105, 171},  // top-down rows
        {"corto.bmp", QByteArray("BM\x01\x02", 4), 0, 0},
        {"texto.bmp", QByteArray(60, 'x'), 0, 0},
        {"vacío.bmp", QByteArray(), 0, 0},
        {"enorme.bmp", Cabecera(200000, 10), 0, 0},
        {"ancho0.bmp", Cabecera(0, 10), 0, 0},
    };
    for (const auto& c : casos) {
        const QString ruta = carpeta.filePath(QString::fromUtf8(c.nombre));
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const Picture p = LoadPicture(ruta);
        EXPECT_EQ(p.WidthPx, c.ancho) << c.nombre;
        EXPECT_EQ(p.HeightPx, c.alto) << c.nombre;
        EXPECT_EQ(p.empty(), c.ancho == 0) << c.nombre;
    }
    EXPECT_TRUE(LoadPicture(carpeta.filePath(QStringLiteral("falta.bmp"))).empty());
}

// A bare name is resolved against the program folder while the current folder is a fresh one, and
// Source keeps the name as given. Clearing the program folder makes the same name fail to load.
TEST(PictureTest, APictureByBareNameIsFoundInTheProgramsFolderNotTheCurrentOne) {
    QTemporaryDir programa;
    QFile f(programa.filePath(QStringLiteral("Tiluk1.bmp")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Cabecera(105, 171));
    f.close();
    prueba::CarpetaNueva datos;
    FijarCarpetaPrograma(programa.path());
    const Picture p = LoadPicture(QStringLiteral("Tiluk1.bmp"));
    EXPECT_EQ(p.Source, QStringLiteral("Tiluk1.bmp"));  // the bare name, as the game gave it
    EXPECT_EQ(p.WidthPx, 105);
    EXPECT_EQ(RutaPrograma(QStringLiteral("Caída.wav")),
              QDir(programa.path()).filePath(QStringLiteral("Caída.wav")));
    FijarCarpetaPrograma(QString());
    EXPECT_TRUE(LoadPicture(QStringLiteral("Tiluk1.bmp")).empty());  // not in the data folder
}

// AutoSize takes the picture's pixels at 15 units each, so 212 px becomes 3180. An empty picture
// leaves the last size in place.
TEST(PictureTest, AnAutoSizedBoxTakesThePictureSizeAndKeepsItsOwnWithoutOne) {
    prueba::ServiciosPrueba s;
    Form f(s.servicios, QStringLiteral("f"));
    PictureBox caja(f, QStringLiteral("caja"));
    caja.AutoSize = true;
    caja.Move(0, 0, 1575, 2565);
    caja.SetPicture(Picture{QStringLiteral("x.bmp"), 212, 223});
    EXPECT_EQ(caja.Width, 212 * 15);
    EXPECT_EQ(caja.Height, 223 * 15);
    caja.SetPicture(Picture{});
    EXPECT_EQ(caja.Width, 212 * 15);
    EXPECT_TRUE(caja.Picture->empty());
}

}  // namespace
