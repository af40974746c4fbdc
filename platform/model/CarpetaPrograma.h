#pragma once

#include <QString>

namespace plataforma {

// The program's own folder, where its pictures, sounds and tunes lie. They are named by bare
// file name and found there, whatever the current folder is (the player's data folder).

// Sets the folder; an empty one means the current folder.
void FijarCarpetaPrograma(const QString& carpeta);
// Where a picture or sound of that bare name is found.
QString RutaPrograma(const QString& nombre);

}  // namespace plataforma
