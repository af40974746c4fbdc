#pragma once

#include <QImage>
#include <string>

namespace medios {

// Writes `imagen` as an uncompressed 24-bit BMP (bottom-up rows, each padded to four bytes).
// Transparent areas are laid on white first. Throws std::runtime_error when the file cannot
// be written.
void EscribirBmp(const std::string& ruta, const QImage& imagen);

}  // namespace medios
