#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace prueba {

// A fresh, empty folder, the current one for as long as it lives: a test's data folder, and
// also where pictures and sounds are looked for while no program folder is set.
class CarpetaNueva {
  public:
    CarpetaNueva();
    ~CarpetaNueva();
    CarpetaNueva(const CarpetaNueva&) = delete;
    CarpetaNueva& operator=(const CarpetaNueva&) = delete;

    QString path() const { return dir_.path(); }
    QString filePath(const QString& nombre) const { return dir_.filePath(nombre); }

  private:
    QTemporaryDir dir_;
    QString anterior_;
};

// The fixture of every test whose files go to a fresh current folder, with what tests do to
// the files in it.
class EnCarpeta : public ::testing::Test {
  protected:
    // A file's bytes, none when it is missing.
    static QByteArray leer(const QString& nombre);
    // Writes a file whole.
    static void escribir(const QString& nombre, const QByteArray& bytes);
    static bool existe(const QString& nombre);

    CarpetaNueva carpeta;
};

}  // namespace prueba
