#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include "tests/media/LectorMedios.h"

// The window-layout art as the game finds it, compiled in as ":/art/<name>".
namespace arte {

inline QImage Recurso(const char* nombre) {
    return QImage(QStringLiteral(":/art/") + QString::fromLatin1(nombre));
}

struct Medida {
    const char* nombre;
    int ancho, alto;
};

// The picture is compiled in at its size, and drawn: neither blank nor one flat colour.
inline void ComprobarDibujo(const Medida& m) {
    SCOPED_TRACE(m.nombre);
    const QImage i = Recurso(m.nombre);
    ASSERT_FALSE(i.isNull()) << "not in the resources";
    EXPECT_EQ(i.width(), m.ancho);
    EXPECT_EQ(i.height(), m.alto);
    EXPECT_GT(lector::ZonaPintada(i), 0.03);
    EXPECT_GT(lector::Colores(i), 30);
}

}  // namespace arte
