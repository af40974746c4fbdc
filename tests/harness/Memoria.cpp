#include "tests/harness/Memoria.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace prueba {

namespace {

constexpr std::size_t kTrozo = std::size_t{1} << 20;
constexpr unsigned long kMayorTrozoPropio = 1UL << 30;

bool Coincide(const std::uint8_t* p, std::span<const std::uint8_t> enmascarada,
              std::uint8_t máscara) {
    for (std::size_t i = 0; i < enmascarada.size(); ++i) {
        if ((p[i] ^ máscara) != enmascarada[i]) return false;
    }
    return true;
}

}  // namespace

int VecesEnMemoria(std::span<const std::uint8_t> enmascarada, std::uint8_t máscara) {
    const std::size_t largo = enmascarada.size();
    if (largo == 0) return 0;
    // The reading buffer lies outside the heap and is left out of the search.
    const std::size_t capacidad = kTrozo + largo;
    void* mapa =
        mmap(nullptr, capacidad, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapa == MAP_FAILED) return -1;
    auto* búfer = static_cast<std::uint8_t*>(mapa);
    const auto desdeBúfer = reinterpret_cast<std::uintptr_t>(mapa);
    const int mem = open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    FILE* mapas = fopen("/proc/self/maps", "re");
    int veces = 0;
    char línea[512];
    while (mem >= 0 && mapas != nullptr && fgets(línea, sizeof línea, mapas) != nullptr) {
        unsigned long desde = 0;
        unsigned long hasta = 0;
        char permisos[5] = {};
        if (sscanf(línea, "%lx-%lx %4s", &desde, &hasta, permisos) != 3) continue;
        if (permisos[0] != 'r' || permisos[1] != 'w' || desde == desdeBúfer) continue;
        // A sanitizer's shadow is gigabytes to terabytes of reserved memory the game never
        // writes a text into; the game's own heap and stacks come in far smaller mappings.
        if (hasta - desde > kMayorTrozoPropio) continue;
        for (unsigned long a = desde; a < hasta; a += kTrozo) {
            const std::size_t pedir = std::min<std::size_t>(capacidad, hasta - a);
            const ssize_t leídos = pread(mem, búfer, pedir, static_cast<off_t>(a));
            if (leídos < static_cast<ssize_t>(largo)) continue;
            const auto n = static_cast<std::size_t>(leídos);
            // A match that starts in the overlap is counted in the next chunk.
            const std::size_t últimoInicio = std::min(n - largo, kTrozo - 1);
            for (std::size_t i = 0; i <= últimoInicio; ++i) {
                if (Coincide(búfer + i, enmascarada, máscara)) ++veces;
            }
        }
    }
    if (mapas != nullptr) fclose(mapas);
    if (mem >= 0) close(mem);
    explicit_bzero(búfer, capacidad);
    munmap(mapa, capacidad);
    return veces;
}

}  // namespace prueba
