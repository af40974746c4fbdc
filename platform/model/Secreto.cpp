/*
 * Zeroes secret bytes with explicit_bzero, which the compiler may not remove, then empties the
 * holder.
 */
#include "platform/model/Secreto.h"

#include <string.h>

namespace plataforma {

void BorrarSecreto(void* datos, std::size_t largo) {
    if (datos != nullptr && largo != 0) explicit_bzero(datos, largo);
}

void BorrarSecreto(QByteArray& bytes) {
    // A shared buffer is only dropped from this holder, since writing to it would change the other
    // copies.
    if (!bytes.isDetached()) {
        bytes.clear();
        return;
    }
    BorrarSecreto(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

void BorrarSecreto(QString& texto) {
    if (!texto.isDetached()) {
        texto.clear();
        return;
    }
    // Each QChar is two bytes, so the length in bytes is size times sizeof(QChar).
    BorrarSecreto(texto.data(), static_cast<std::size_t>(texto.size()) * sizeof(QChar));
    texto.clear();
}

__attribute__((noinline)) void BorrarPila() {
    // Deeper than any call a screen makes between two events.
    char pila[64 * 1024];
    explicit_bzero(pila, sizeof pila);
}

}  // namespace plataforma
