// How long the word stores take to draw the words of a game: 30 loads, with the repeats a
// game may bring, in both languages.
#include <benchmark/benchmark.h>

#include "results/Programa.h"
#include "tests/harness/Servicios.h"

namespace {

void BM_PalabrasDeUnaPartida(benchmark::State& state) {
    prueba::ServiciosPrueba s;
    Programa p(s.servicios);
    for (auto _ : state) {
        for (int palabra = 1; palabra <= 36; ++palabra) {  // 30 words and 6 repeats
            auto& almacén = palabra % 2 == 0 ? static_cast<plataforma::Form&>(p.frmInglés)
                                             : static_cast<plataforma::Form&>(p.frmCastellano);
            almacén.Load();
            almacén.Unload();
        }
        benchmark::DoNotOptimize(p.frmInglés.Español);
    }
}
BENCHMARK(BM_PalabrasDeUnaPartida)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
