#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace medios {

// Little-endian numbers for the BMP and WAV headers.
void Poner16LE(std::vector<std::uint8_t>& b, std::uint16_t v);
void Poner32LE(std::vector<std::uint8_t>& b, std::uint32_t v);

// Writes the bytes as the whole file; throws when it cannot.
void EscribirArchivo(const std::string& ruta, const std::vector<std::uint8_t>& b);

}  // namespace medios
