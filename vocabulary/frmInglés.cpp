#include "vocabulary/frmInglés.h"

#include "game/Programa.h"
#include "vocabulary/Listas.h"

namespace vocabulario {

frmInglés::frmInglés(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmInglés")), p_(programa) {}

void frmInglés::Form_Load() {
    Alea = PosiciónDeCarga(p_, Alea);
    const auto posición = static_cast<std::size_t>(Alea);
    Inglés = ListaInglés()[posición];
    Español = ListaEspañol()[posición];
}

}  // namespace vocabulario
