#pragma once

#include <QString>
#include <cstdint>
#include <optional>

namespace registros {

// The small text files that count the live records of each record file ("Ultimo.dat",
// "UltPart.dat", the five board counts) and the splash's probe "Vel.dat". Each holds one
// number on one line: a blank, the digits, a blank, CR LF.

// The number in the file; nothing when the file is missing, unreadable or holds no number.
std::optional<std::int16_t> LeerContador(const QString& archivo);

// Replaces the file whole with the number; false when it cannot be written. The old file
// stays as it was until the new one is complete.
bool EscribirContador(const QString& archivo, std::int16_t n);

// The count form of a number, as written into the file.
QByteArray FormaContador(std::int16_t n);

}  // namespace registros
