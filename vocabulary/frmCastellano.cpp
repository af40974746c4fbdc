#include "vocabulary/frmCastellano.h"

#include "game/Programa.h"
#include "platform/services/Azar.h"
#include "vocabulary/Listas.h"

namespace vocabulario {

frmCastellano::frmCastellano(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmCastellano")), p_(programa) {}

std::int16_t PosiciónDeCarga(Programa& programa, std::int16_t asignada) {
    // A damaged saved game can hold a position outside the lists: draw afresh then.
    if (programa.Tiluk.fReanudar && asignada >= 1 && asignada <= kPalabrasPorLista) return asignada;
    return static_cast<std::int16_t>(plataforma::SortearDe(
        programa.servicios, plataforma::DrawPurpose::WordStore, kPalabrasPorLista));
}

void frmCastellano::Form_Load() {
    Aleator = PosiciónDeCarga(p_, Aleator);
    Castel = ListaCastel()[static_cast<std::size_t>(Aleator)];
}

}  // namespace vocabulario
