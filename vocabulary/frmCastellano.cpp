/*
 * Loads one Spanish word: Form_Load settles the position through PosiciónDeCarga, stores it back
 * in Aleator and publishes the word found there in Castel.
 */
#include "vocabulary/frmCastellano.h"

#include <utility>

#include "vocabulary/Listas.h"

namespace vocabulario {

frmCastellano::frmCastellano(Carga carga)
    : Form(carga.servicios, QStringLiteral("frmCastellano")), carga_(std::move(carga)) {}

void frmCastellano::Form_Load() {
    Aleator = PosiciónDeCarga(carga_, Aleator);
    Castel = ListaCastel()[static_cast<std::size_t>(Aleator)];
}

}  // namespace vocabulario
