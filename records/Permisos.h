#pragma once

#include <QString>

namespace registros {

// Brings the data folder and its files to the rights the game gives them, whatever they were
// and whatever the umask: the folder and the saved games (they hold passwords) for their owner
// only, and no other file writable by anyone else. A link is left as it is, never followed.
void AjustarPermisos(const QString& carpeta);

}  // namespace registros
