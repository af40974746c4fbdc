#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

#include "records/ListaContada.h"

namespace registros {

// The small text files that count the live records of each record file ("Ultimo.dat",
// "UltPart.dat", the five board counts) and the splash's probe "Vel.dat". Each holds one
// number on one line: a blank, the digits, a blank, CR LF.

// The number in the file; nothing when the file is missing, unreadable or holds no number.
std::optional<std::int16_t> LeerContador(const QString& archivo);
// The number in a count file's bytes: leading blanks and line ends skipped, an optional sign
// and the digits up to the first other character; nothing when there is no number or it
// does not fit in 16 bits.
std::optional<std::int16_t> ContadorDeBytes(QByteArrayView datos);

// Replaces the file whole with the number, as one change of its own (Cambio.h); false when
// it cannot be written, and then the old file stays as it was.
bool EscribirContador(const QString& archivo, std::int16_t n);

// The count form of a number, as written into the file.
QByteArray FormaContador(std::int16_t n);

}  // namespace registros
