#include "vocabulary/Carga.h"

#include "platform/services/Azar.h"
#include "vocabulary/Listas.h"

namespace vocabulario {

std::int16_t PosiciónDeCarga(const Carga& carga, std::int16_t asignada) {
    // A damaged saved game can hold a position outside the lists: draw afresh then.
    if (carga.reanudando() && asignada >= 1 && asignada <= kPalabrasPorLista) return asignada;
    return static_cast<std::int16_t>(plataforma::SortearDe(
        carga.servicios, plataforma::DrawPurpose::WordStore, kPalabrasPorLista));
}

}  // namespace vocabulario
