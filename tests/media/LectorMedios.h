#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

// Small readers for the files the media generator writes, independent of its own code.
namespace lector {

std::vector<std::uint8_t> Leer(const std::string& nombreEnElJuego);
std::string RutaEnElJuego(const std::string& nombre);

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t en);
std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t en);
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t en);
std::uint16_t Be16(const std::vector<std::uint8_t>& b, std::size_t en);

// Share of the picture's pixels that differ clearly from its top-left pixel.
double ZonaPintada(const QImage& imagen);
// Number of distinct colours (capped at 5000).
int Colores(const QImage& imagen);

struct Wav {
    int formato = 0, canales = 0, muestrasPorSegundo = 0, bits = 0;
    std::vector<std::int16_t> muestras;
};
// Reads the RIFF chunks; fails the current test on a malformed file.
Wav LeerWav(const std::vector<std::uint8_t>& b);

struct NotaMidi {
    int inicio, fin, canal, tecla;
};
struct Midi {
    int formato = 0, pistasDeclaradas = 0, division = 0;
    int pistasLeidas = 0;
    bool finDePistaEnTodas = true;
    std::vector<NotaMidi> notas;
    std::vector<std::pair<int, int>> tempos;  // tick, microseconds per crotchet
    double Segundos() const;
};
// Reads a Standard MIDI File; fails the current test on a malformed file.
Midi LeerMidi(const std::vector<std::uint8_t>& b);

}  // namespace lector
