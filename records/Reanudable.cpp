#include "records/Reanudable.h"

#include "records/Campos.h"
#include "records/Modos.h"

namespace registros {

namespace {

bool Entre(std::int32_t v, std::int32_t desde, std::int32_t hasta) {
    return v >= desde && v <= hasta;
}

}  // namespace

PartidaLeída LeerNúmeros(const RegGuardada& r) {
    return {Número(r.NúmPalabra), Número(r.Modo),    Número(r.Alter),
            Número(r.Tiempo),     Número(r.puntos),  Número(r.plenos),
            Número(r.comodines),  Número(r.Aleator), Número(r.Alea)};
}

std::int16_t PosiciónGuardada(std::int32_t posición) {
    return Entre(posición, 0, 4000) ? static_cast<std::int16_t>(posición) : std::int16_t{0};
}

bool PartidaJugable(const RegGuardada& r) {
    const PartidaLeída g = LeerNúmeros(r);
    const Modo* modo = DatosDeModo(g.Modo);
    if (!Entre(g.NúmPalabra, 3, 30) || !modo) return false;
    if (!DatosDeTiempo(g.Tiempo)) return false;
    if (!Entre(g.Alter, g.Modo == 5 ? 1 : 0, 2)) return false;
    if (!Entre(g.puntos, 0, 450) || !Entre(g.plenos, 0, g.NúmPalabra - 1)) return false;
    if (!Entre(g.comodines, 0, 10)) return false;
    const bool castellana = PalabraCastellana(modo->idioma, g.NúmPalabra, g.Alter);
    return Entre(castellana ? g.Aleator : g.Alea, 1, 4000);
}

}  // namespace registros
