/*
 * Converts between Qt characters and single-byte Windows-1252 codes. The table covers 0x80-0x9F,
 * and every other code maps to the same Unicode value. The text converters substitute '?' wherever
 * a character or byte has no counterpart.
 */
#include "platform/model/Ansi.h"

#include <array>

namespace plataforma {

namespace {

// Codes 0x80-0x9F; 0 marks a code that Windows-1252 leaves unused.
constexpr std::array<char16_t, 32> kAlto80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

int CodigoAnsi(QChar c) {
    const char16_t u = c.unicode();
    // In these ranges the code equals the Unicode value.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return u;
    for (std::size_t i = 0; i < kAlto80.size(); ++i) {
        if (kAlto80[i] != 0 && kAlto80[i] == u) return 0x80 + static_cast<int>(i);
    }
    // Includes C1 control characters, which the code page does not hold as such.
    return -1;
}

QChar CaracterAnsi(int code) {
    if (code < 0 || code > 0xFF) return {};
    if (code >= 0x80 && code < 0xA0) return QChar(kAlto80[static_cast<std::size_t>(code - 0x80)]);
    return QChar(static_cast<char16_t>(code));
}

bool EsAnsi(QChar c) {
    const int code = CodigoAnsi(c);
    // Rejects the unmappable (-1), control codes below 0x20 and DEL.
    return code >= 0x20 && code != 0x7F;
}

QByteArray AAnsi(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const int code = CodigoAnsi(c);
        out.append(static_cast<char>(code < 0 ? '?' : code));
    }
    return out;
}

QString DeAnsi(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const QChar c = CaracterAnsi(static_cast<unsigned char>(b));
        // An unused code becomes '?', but a real zero byte stays a null character.
        out.append(c.isNull() && b != 0 ? QChar('?') : c);
    }
    return out;
}

}  // namespace plataforma
