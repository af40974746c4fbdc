/*
 * Loads one English word and its Spanish gloss from the same position, which Form_Load settles
 * through PosiciónDeCarga and stores back in Alea.
 */
#include "vocabulary/frmInglés.h"

#include <utility>

#include "vocabulary/Listas.h"

namespace vocabulario {

frmInglés::frmInglés(Carga carga)
    : Form(carga.servicios, QStringLiteral("frmInglés")), carga_(std::move(carga)) {}

void frmInglés::Form_Load() {
    Alea = PosiciónDeCarga(carga_, Alea);
    const auto posición = static_cast<std::size_t>(Alea);
    Inglés = ListaInglés()[posición];
    Español = ListaEspañol()[posición];
}

}  // namespace vocabulario
