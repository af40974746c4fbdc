#pragma once

#include <QString>
#include <optional>

namespace registros {

// The player's data folder: `$XDG_DATA_HOME/tiluk`, or `~/.local/share/tiluk` when that is
// unset or not absolute. Saved games and boards live there, apart from the program, so that
// rebuilding or removing the program never takes them along.
QString CarpetaDatos();

// Makes the data folder when missing (readable by its owner only). The folder, or nothing when
// it cannot be made.
std::optional<QString> HacerCarpetaDatos();

// Makes the data folder when missing, finishes or undoes a change a crash cut short
// (Cambio.h), lays in it each count file that is missing, holding the records its file holds
// (0 on a first run; one that cannot be written stays missing), and brings the folder and its
// files to their rights (Permisos.h). The folder, or nothing when it cannot be made. Run by the
// copy that holds the folder's lock (Cerrojo.h) only.
std::optional<QString> PrepararCarpetaDatos();

}  // namespace registros
