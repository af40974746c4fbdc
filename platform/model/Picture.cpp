/*
 * Reads only the 26-byte BMP header to learn a bitmap's size, or names compiled-in art with zero
 * size.
 */
#include "platform/model/Picture.h"

#include <QFile>
#include <cstdint>

#include "platform/model/CarpetaPrograma.h"

namespace plataforma {

namespace {

// Joins four bytes as little-endian unsigned, then reads them as signed; the caller keeps at+3 in
// range.
std::int32_t le32(const QByteArray& b, int at) {
    return static_cast<std::int32_t>(std::uint32_t{static_cast<std::uint8_t>(b[at])} |
                                     std::uint32_t{static_cast<std::uint8_t>(b[at + 1])} << 8 |
                                     std::uint32_t{static_cast<std::uint8_t>(b[at + 2])} << 16 |
                                     std::uint32_t{static_cast<std::uint8_t>(b[at + 3])} << 24);
}

}  // namespace

Picture LoadPicture(const QString& fileName) {
    QFile f(RutaPrograma(fileName));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = f.read(26);
    if (head.size() < 26 || head[0] != 'B' || head[1] != 'M') return {};
    // In the BMP header the width is at offset 18 and the height at 22.
    const std::int32_t w = le32(head, 18);
    const std::int32_t h = le32(head, 22);
    if (w <= 0 || h == 0 || w > 10000 || h > 10000 || h < -10000) return {};
    // A negative height marks rows stored top-down; the size is kept positive, so -480 gives 480.
    return {fileName, w, h < 0 ? -h : h};
}

Picture ArtPicture(const QString& name) {
    return {QStringLiteral(":/art/") + name, 0, 0};
}

}  // namespace plataforma
