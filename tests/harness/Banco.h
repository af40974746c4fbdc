#pragma once

#include <memory>

#include "results/Programa.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/harness/Servicios.h"

namespace prueba {

// A fresh program in a fresh, empty data folder (the current one) for each test.
class Banco : public EnCarpeta {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The count files, each holding 0, as the first start leaves them.
    void instalar();

    // Start-up up to the splash shown.
    void iniciar();
    // A new run of the program in the same data folder, with fresh test services (clock,
    // draws, logs and scripts start again), up to the splash shown.
    virtual void reiniciar();

    ServiciosPrueba s;
    std::unique_ptr<Programa> p;
};

}  // namespace prueba
