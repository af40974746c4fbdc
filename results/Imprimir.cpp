#include "results/Imprimir.h"

#include "platform/services/Services.h"

namespace resultados {

// Nothing prints when choosePrinter returns false; otherwise printForm's result is returned.
bool Imprimir(plataforma::Form& f) {
    auto& impresora = f.servicios.printing;
    if (!impresora.choosePrinter()) return false;
    return impresora.printForm(f);
}

}  // namespace resultados
