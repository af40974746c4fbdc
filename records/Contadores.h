#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>

#include "records/ArchivoRegistros.h"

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

// Replaces the file whole with the number; false when it cannot be written. The old file
// stays as it was until the new one is complete.
bool EscribirContador(const QString& archivo, std::int16_t n);

// The count form of a number, as written into the file.
QByteArray FormaContador(std::int16_t n);

// The live records of a record file: its count, never below 0 and never more than the
// records the file holds whole, so a count that ran ahead of its file lists no ghosts.
std::int16_t CuentaViva(std::int16_t cuenta, std::int64_t registrosEnArchivo);

// The count of a record file read and held to the records it has; nothing when the count
// file cannot be read.
template <class R>
std::optional<std::int16_t> LeerCuentaViva(const QString& contador, const QString& archivo);

}  // namespace registros

template <class R>
std::optional<std::int16_t> registros::LeerCuentaViva(const QString& contador,
                                                      const QString& archivo) {
    const std::optional<std::int16_t> cuenta = LeerContador(contador);
    if (!cuenta) return std::nullopt;
    return CuentaViva(*cuenta, RegistrosEnArchivo(archivo, R::Ranura, static_cast<int>(sizeof(R))));
}
