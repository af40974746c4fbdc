#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace plataforma {

// Wipes a secret (a password, or bytes that hold one) with a zeroing the compiler cannot drop,
// then empties it. A shared copy is not touched: only this holder's own bytes are wiped, up to
// its size (bytes freed by an earlier growth are the caller's to avoid, e.g. by reserving).
void BorrarSecreto(void* datos, std::size_t largo);
void BorrarSecreto(QByteArray& bytes);
void BorrarSecreto(QString& texto);

// Wipes the stack below the caller: what the functions it called left there (small copies
// made by library code, spilled registers) holds no secret once they have returned. Called
// once a screen that handled a password is closed.
void BorrarPila();

}  // namespace plataforma
