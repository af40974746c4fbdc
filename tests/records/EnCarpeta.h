/*
 * Gives each test an empty temporary folder as the current directory, so data files named by a
 * relative path land there. SetUp switches into it and TearDown restores the previous directory.
 * leer returns empty bytes for a file it cannot open, so a missing file and an empty one compare
 * equal. escribir fails the test when it cannot open the file.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "records/Registros.h"

namespace prueba {

// A fresh, empty current folder for the data files of one test.
class EnCarpeta : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        anterior_ = QDir::currentPath();
        QDir::setCurrent(carpeta.path());
    }
    void TearDown() override { QDir::setCurrent(anterior_); }

    // Gives empty bytes when the file cannot be opened.
    static QByteArray leer(const QString& nombre) {
        QFile f(nombre);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void escribir(const QString& nombre, const QByteArray& bytes) {
        QFile f(nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QTemporaryDir carpeta;

  private:
    QString anterior_;
};

template <class R>
QByteArray Bytes(const R& r) {
    // Copies the record's memory as it is, so the result is exactly sizeof(R) bytes.
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof(R));
}

}  // namespace prueba
