#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "game/Programa.h"
#include "tests/harness/Servicios.h"

namespace prueba {

// A fresh program in a fresh, empty game folder (the current directory) for each test.
class Banco : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file of the game folder.
    void escribir(const QString& nombre, const QByteArray& bytes);
    QByteArray leer(const QString& nombre) const;
    bool existe(const QString& nombre) const;
    // The count files, each holding 0, as the installation leaves them.
    void instalar();

    // Start-up up to the splash shown.
    void iniciar();
    // A new run of the program in the same game folder, with fresh test services (clock,
    // draws, logs and scripts start again), up to the splash shown.
    virtual void reiniciar();

    ServiciosPrueba s;
    std::unique_ptr<Programa> p;
    QTemporaryDir carpeta;

  private:
    QString anterior_;
};

}  // namespace prueba
