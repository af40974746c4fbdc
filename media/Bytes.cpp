/*
 * Appends 16- and 32-bit values to a byte buffer low byte first, and writes a finished buffer out
 * as a whole file.
 */
#include "media/Bytes.h"

#include <fstream>
#include <stdexcept>

namespace medios {

void Poner16LE(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Poner32LE(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void EscribirArchivo(const std::string& ruta, const std::vector<std::uint8_t>& b) {
    std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // The stream is checked only after the write, so failing to open the file and failing to write
    // to it throw the same error.
    if (!f) throw std::runtime_error("cannot write " + ruta);
}

}  // namespace medios
