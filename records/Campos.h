#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace registros {

// The fields of the record files: fixed-width texts, one Windows-1252 byte a character.

// A text left-aligned in a field of `ancho` bytes: blank-padded when shorter, cut when longer.
QByteArray CampoTexto(const QString& texto, int ancho);
// A number as field text: its digits after a blank (a minus sign when negative), then laid
// into the field like any text.
QByteArray CampoNúmero(int n, int ancho);
// The wildcards of a saved game: 0-9 as a blank and the digit, 10 as "10" (it has no room for
// the blank), so that the count comes back whole.
QByteArray CampoComodines(int n);

// A field read as a number: from its first non-blank character an optional sign and the
// digits that follow; 0 when there are none. Wider than the game's 16 bits, so that a value
// the game never writes can be told apart and refused.
std::int32_t NúmeroDeCampo(QByteArrayView campo);
// A field read as text, whole (its blanks kept).
QString TextoDeCampo(QByteArrayView campo);

// A text without its leading and trailing blanks (only blanks: other spaces are kept).
QString SinBlancos(const QString& texto);
// The same, as a view into the text: no copy is made (for a password).
QStringView VistaSinBlancos(QStringView texto);

// A password in and out of its field without a copy left anywhere but where it is put: the
// text trimmed of blanks, written straight into the field (blank-padded, cut at its width),
// and read back trimmed into a text of its own that holds nothing else.
void PonerSecreto(char* campo, int ancho, QStringView texto);
QString SecretoDeCampo(QByteArrayView campo);

template <std::size_t N>
void PonerBytes(std::array<char, N>& campo, const QByteArray& bytes) {
    std::memcpy(campo.data(), bytes.constData(), N);
}
template <std::size_t N>
void PonerTexto(std::array<char, N>& campo, const QString& texto) {
    PonerBytes(campo, CampoTexto(texto, static_cast<int>(N)));
}
template <std::size_t N>
void PonerNúmero(std::array<char, N>& campo, int n) {
    PonerBytes(campo, CampoNúmero(n, static_cast<int>(N)));
}
template <std::size_t N>
void PonerSecreto(std::array<char, N>& campo, QStringView texto) {
    PonerSecreto(campo.data(), static_cast<int>(N), texto);
}
template <std::size_t N>
QString Secreto(const std::array<char, N>& campo) {
    return SecretoDeCampo(QByteArrayView(campo.data(), static_cast<qsizetype>(N)));
}
template <std::size_t N>
std::int32_t Número(const std::array<char, N>& campo) {
    return NúmeroDeCampo(QByteArrayView(campo.data(), static_cast<qsizetype>(N)));
}
template <std::size_t N>
QString Texto(const std::array<char, N>& campo) {
    return TextoDeCampo(QByteArrayView(campo.data(), static_cast<qsizetype>(N)));
}

}  // namespace registros
