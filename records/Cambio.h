#pragma once

#include <QByteArray>
#include <QString>
#include <initializer_list>

namespace registros {

// The one way the player's files change (records/README.md tells why it is safe). A change
// is a set of files, each given whole with its new content; after a crash at any step, the
// next start finds either every file as it was or every file as given.

// One file of a change: its name (bare, or with the folder of the change), its whole new content,
// and whether it is readable by its owner only (the saved games hold passwords).
struct ArchivoNuevo {
    QString nombre;
    QByteArray bytes;
    bool privado = false;
};

// Puts the files, all in one folder, in place. False when the change could not be made:
// then the old files are whole and nothing of the change is left behind. True once the
// change is decided: should a file then fail to go in, the next change, or the next start,
// finishes it first.
bool Cambiar(std::initializer_list<ArchivoNuevo> archivos);

// At start-up, before any data file is read: a change cut short by a crash is finished when
// it had been decided and undone otherwise, and the new files of an unfinished write are
// removed. False when a decided change could not be finished: its mark stays for the next try.
bool TerminarCambios(const QString& carpeta);

// Before anything is read from the folder's files, or built on them: a change decided there
// but not yet wholly in place (a rename failed after the decision) is finished, so that what
// is read is what the player was told. False when it still cannot be finished: then the
// files do not show it, and nothing is to be read from them.
bool TerminarDecidido(const QString& carpeta);
// The same for the folder a data file is in.
bool AlDía(const QString& archivo);

// The mark that decides a change of more than one file, and the name a file is written
// under before it replaces the old one.
inline const QString kMarca = QStringLiteral("Cambio.marca");
QString NombreNuevo(const QString& nombre);

}  // namespace registros
