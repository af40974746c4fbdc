#pragma once

#include <QString>
#include <vector>

namespace vocabulario {

// The three word lists, compiled into the program, built once on first use. Entry 0 is the
// empty text; entries 1-4000 are the words in their fixed order: saved games store positions,
// so the order never changes.
inline constexpr int kPalabrasPorLista = 4000;

const std::vector<QString>& ListaCastel();
const std::vector<QString>& ListaInglés();
const std::vector<QString>& ListaEspañol();

}  // namespace vocabulario
