#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "records/Registros.h"

// The five modes and the five time limits of a game, as every screen and file reads them.

namespace registros {

// A value a mode leaves as it was when it is chosen.
inline constexpr std::int16_t kSinCambio = -1;

// The rule that gives each word of a game its language. `inglésPrimero` is tested first,
// `alterno` second; otherwise a word below `primeraInglés` is Spanish, and one from
// `primeraInglés` on and above `últimaCastellano` English.
struct ReglaIdioma {
    bool inglésPrimero;
    bool alterno;
    std::int16_t primeraInglés;
    std::int16_t últimaCastellano;
};

// Whether word `palabra` (1-30) is Spanish under the rule; `alter` is the alternating step of
// mode 5: 1 Spanish, 2 English.
bool PalabraCastellana(const ReglaIdioma& regla, int palabra, int alter);

// The files and buffer of one mode's honour board. Mode 4's board "Ingl.rnd" is counted in
// "UltIng.dat".
struct ArchivosDeModo {
    QString tablero;
    QString contador;
    std::size_t búfer;  // in Búferes::Cuadros

    RegCuadro& Búfer(Búferes& búferes) const { return búferes.Cuadros.at(búfer); }
};

// One mode: its number, its name (on the main window, the boards menu, the board, the
// diploma, the resume dialog and the last games), its entry and shortcut in the Modos menu,
// the language of its words, its levels, where its language frames stand under the name
// (kSinCambio: left where it was), its honour board, and the names of its entries in the
// Modos and Cuadros de honor menus.
struct Modo {
    std::int16_t número;
    QString nombre;
    QString entrada;
    QString atajo;
    ReglaIdioma idioma;
    std::int16_t niveles;  // 6, five words each, or 3, ten words each
    int tapa1;
    int tapa2;
    ArchivosDeModo archivos;
    QString menú;
    QString menúCuadro;

    bool tresNiveles() const { return niveles == 3; }
};

// Modes 1-5, in menu order.
const std::array<Modo, 5>& Modos();
// The mode numbered `modo`; nothing outside 1-5.
const Modo* DatosDeModo(int modo);
const ArchivosDeModo* ArchivosDelModo(int modo);
std::optional<QString> NombreDeModo(int modo);

// The minutes of "Indefinido", no limit: the word clock never gets there.
inline constexpr std::int16_t kSinLímite = 60;

// One time limit a word: its minutes (kSinLímite: none), its text
// (the menu entry, and what the boards and the last games keep), the main window's line, the
// menu shortcut and the name of its entry in the Tiempo menu.
struct LímiteDeTiempo {
    std::int16_t minutos;
    QString texto;
    QString mensaje;
    QString atajo;
    QString menú;
};

// The five limits in menu order: "Indefinido", then 1 to 4 minutes.
const std::array<LímiteDeTiempo, 5>& LímitesDeTiempo();
// The limit of `minutos`; nothing for another value.
const LímiteDeTiempo* DatosDeTiempo(int minutos);
std::optional<QString> TextoDeTiempo(int minutos);

}  // namespace registros
