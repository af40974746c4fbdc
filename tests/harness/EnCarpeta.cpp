/*
 * Makes a temporary folder the current one for each test and restores the previous current folder
 * when it goes. EnCarpeta's file helpers take names relative to that folder.
 */
#include "tests/harness/EnCarpeta.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace prueba {

CarpetaNueva::CarpetaNueva() : anterior_(QDir::currentPath()) {
    // Without its folder a test would write wherever it was started: it stops here instead.
    if (!dir_.isValid() || !QDir::setCurrent(dir_.path())) {
        throw std::runtime_error("no fresh folder for the test: " +
                                 dir_.errorString().toStdString());
    }
}

// Restoring the previous folder lets the next test start from where the run began.
CarpetaNueva::~CarpetaNueva() {
    QDir::setCurrent(anterior_);
}

QByteArray EnCarpeta::leer(const QString& nombre) {
    QFile f(nombre);
    // A missing or unreadable file gives an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EnCarpeta::escribir(const QString& nombre, const QByteArray& bytes) {
    QFile f(nombre);
    // A failed ASSERT here returns from this helper only and records the failure, and the test
    // itself goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << nombre.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size()) << nombre.toStdString();
}

bool EnCarpeta::existe(const QString& nombre) {
    return QFile::exists(nombre);
}

}  // namespace prueba
