#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace registros {

// How the data files are opened for reading: never blocking (a FIFO put in a file's place
// would stop the game), and only when a regular file is there. Anything else (a FIFO, a
// device, a folder) reads as a file that cannot be read: the screens report it on the trapped
// road, as they do a damaged file.

struct Abierto {
    int fd = -1;         // the descriptor, or -1
    bool falta = false;  // -1 because nothing is under the name
    qint64 tamaño = 0;
};
Abierto AbrirDatos(const QString& ruta);

// At most the first `tope` bytes of a data file, read unbuffered: only the array returned
// receives them (the saved games hold passwords). Empty when the file is missing; nothing
// when it is there but cannot be read.
std::optional<QByteArray> LeerDatos(const QString& ruta, qint64 tope);

}  // namespace registros
