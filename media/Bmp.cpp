/*
 * Saves an image as an uncompressed 24-bit BMP. It flattens the image onto white, then builds the
 * 54-byte header and the padded bottom-up pixel rows in one byte vector. That vector goes to
 * EscribirArchivo in a single call.
 */
#include "media/Bmp.h"

#include "media/Bytes.h"

#include <QPainter>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace medios {

void EscribirBmp(const std::string& ruta, const QImage& imagen) {
    // Painting onto a white RGB32 copy drops transparency, so clear pixels come out white.
    QImage plana(imagen.size(), QImage::Format_RGB32);
    plana.fill(Qt::white);
    {
        QPainter p(&plana);
        p.drawImage(0, 0, imagen);
    }
    const int ancho = plana.width();
    const int alto = plana.height();
    // Each row is padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, rounded up to 16.
    const int fila = (ancho * 3 + 3) / 4 * 4;
    const std::uint32_t datos = static_cast<std::uint32_t>(fila * alto);

    std::vector<std::uint8_t> b;
    b.reserve(54 + datos);
    b.push_back('B');
    b.push_back('M');
    Poner32LE(b, 54 + datos);  // file size
    Poner32LE(b, 0);           // reserved
    Poner32LE(b, 54);          // offset of the pixels
    Poner32LE(b, 40);          // BITMAPINFOHEADER
    Poner32LE(b, static_cast<std::uint32_t>(ancho));
    Poner32LE(b, static_cast<std::uint32_t>(alto));  // positive: bottom-up
    Poner16LE(b, 1);                                 // planes
    Poner16LE(b, 24);                                // bits per pixel
    Poner32LE(b, 0);                                 // no compression
    Poner32LE(b, datos);
    Poner32LE(b, 2835);  // 72 dpi
    Poner32LE(b, 2835);
    // Zero palette colours used and zero important, as a 24-bit image has no palette.
    Poner32LE(b, 0);
    Poner32LE(b, 0);
    for (int y = alto - 1; y >= 0; --y) {
        const QRgb* linea = reinterpret_cast<const QRgb*>(plana.constScanLine(y));
        for (int x = 0; x < ancho; ++x) {
            // Pixels are written in blue, green, red order.
            b.push_back(static_cast<std::uint8_t>(qBlue(linea[x])));
            b.push_back(static_cast<std::uint8_t>(qGreen(linea[x])));
            b.push_back(static_cast<std::uint8_t>(qRed(linea[x])));
        }
        // Zero bytes fill out the row's padding.
        for (int r = ancho * 3; r < fila; ++r) b.push_back(0);
    }

    EscribirArchivo(ruta, b);
}

}  // namespace medios
