#pragma once

#include <array>

// The three records of the data files. Each field is a fixed-width text (see Campos.h) stored
// one after the other from the first byte of its slot; the slot is a little longer than the
// record, and its filler is never read.

namespace registros {

// One saved game, in "Guardar.rnd".
struct RegGuardada {
    static constexpr int Ranura = 65;
    std::array<char, 3> NúmPalabra{};
    std::array<char, 2> Modo{};
    std::array<char, 2> Alter{};
    std::array<char, 3> Tiempo{};
    std::array<char, 4> puntos{};
    std::array<char, 3> plenos{};
    std::array<char, 2> comodines{};
    std::array<char, 14> Nombre{};
    std::array<char, 11> Fecha{};
    std::array<char, 10> Contraseña{};
    std::array<char, 5> Aleator{};
    std::array<char, 5> Alea{};
};
static_assert(sizeof(RegGuardada) == 64);

// One place of a mode's honour board.
struct RegCuadro {
    static constexpr int Ranura = 42;
    std::array<char, 4> puntos{};
    std::array<char, 14> Nombre{};
    std::array<char, 3> plenos{};
    std::array<char, 10> Tiempo{};
    std::array<char, 10> Fecha{};
};
static_assert(sizeof(RegCuadro) == 41);

// One finished game, in "Part.rnd".
struct RegÚltima {
    static constexpr int Ranura = 57;
    std::array<char, 7> Palabra{};
    std::array<char, 14> Nombre{};
    std::array<char, 4> puntos{};
    std::array<char, 3> plenos{};
    std::array<char, 2> Modo{};
    std::array<char, 12> Tiempo{};
    std::array<char, 11> Fecha{};
};
static_assert(sizeof(RegÚltima) == 53);

// The program-wide record buffers, one per file. Every read and write of a record file goes
// through its buffer, which keeps its content between uses and holds zero bytes before its
// first use.
struct Búferes {
    RegGuardada PartidaGuardada{};
    // The boards of modes 1-5 in their order (CuadroCeI, CuadroIyC, CuadroCas, CuadroIng,
    // CuadroCoI), each used only with its mode's board file.
    std::array<RegCuadro, 5> Cuadros{};
    RegÚltima ÚltimaPartida{};
};

}  // namespace registros
