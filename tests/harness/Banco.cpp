/*
 * Implements the Banco fixture: each test gets a Programa built on the test services s, which is
 * dropped at teardown. instalar writes the count files, and reiniciar starts a new run in the same
 * folder.
 */
#include "tests/harness/Banco.h"

#include "records/Contadores.h"

namespace prueba {

void Banco::SetUp() {
    p = std::make_unique<Programa>(s.servicios);
}

void Banco::TearDown() {
    p.reset();
}

void Banco::instalar() {
    // Each of the seven count files gets FormaContador(0).
    for (const char* n : {"Ultimo.dat", "UltCeI.dat", "UltIyC.dat", "UltCas.dat", "UltIng.dat",
                          "UltCoI.dat", "UltPart.dat"}) {
        escribir(QString::fromLatin1(n), registros::FormaContador(0));
    }
}

void Banco::iniciar() {
    p->Iniciar();
}

void Banco::reiniciar() {
    // The program is dropped before s.reiniciar, so no program is using the services while they
    // are reset.
    p.reset();
    s.reiniciar();
    p = std::make_unique<Programa>(s.servicios);
    iniciar();
}

}  // namespace prueba
