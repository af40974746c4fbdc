#pragma once

#include "platform/model/Form.h"

namespace resultados {

// The printer dialog, then the window printed as it shows. True only when a print was made:
// false when the player cancels the dialog or the printer (or file) cannot be opened.
bool Imprimir(plataforma::Form& f);

}  // namespace resultados
