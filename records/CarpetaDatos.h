#pragma once

#include <QString>
#include <optional>

namespace registros {

// The player's data folder: `$XDG_DATA_HOME/tiluk`, or `~/.local/share/tiluk` when that is
// unset or not absolute. Saved games and boards live there, apart from the program, so that
// rebuilding or removing the program never takes them along.
QString CarpetaDatos();

// Makes the data folder when missing (readable by its owner only), finishes or undoes a change
// a crash cut short (Cambio.h), and lays in it each count file that is missing, holding the
// records its file holds (0 on a first run). The folder, or nothing when it cannot be made.
std::optional<QString> PrepararCarpetaDatos();

}  // namespace registros
