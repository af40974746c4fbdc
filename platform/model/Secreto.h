#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

#include "platform/model/Tracked.h"

namespace plataforma {

// Wipes a secret (a password, or bytes that hold one) with a zeroing the compiler cannot drop,
// then empties it. A shared copy is not touched: only this holder's own bytes are wiped, up to
// its size (bytes freed by an earlier growth are the caller's to avoid, e.g. by reserving).
void BorrarSecreto(void* datos, std::size_t largo);
void BorrarSecreto(QByteArray& bytes);
void BorrarSecreto(QString& texto);
// The text of a box, which then shows empty.
inline void BorrarSecreto(Tracked<QString>& texto) {
    texto.Edit([](QString& t) { BorrarSecreto(t); });
}

// Wipes the stack below the caller: what the functions it called left there (small copies
// made by library code, spilled registers) holds no secret once they have returned. Called
// once a screen that handled a password is closed.
void BorrarPila();

}  // namespace plataforma
