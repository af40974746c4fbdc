#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace registros {

// The steps by which the player's files change, each one checked system call: open a new
// file, write it, sync it, close it, sync the folder, rename, remove. Each step goes through
// the disk in use, which numbers it first; a test puts in a disk that fails step n as an I/O
// error would, or that stops the program dead there.
class Disco {
  public:
    virtual ~Disco() = default;

    // Creates a new file for writing with exactly that mode, whatever the umask; a file or a
    // link already under that name makes it fail. The descriptor, or -1.
    int Crear(const QString& ruta, mode_t modo);
    // Writes every byte, going on after a short write or an interrupted call; a full disk,
    // a size limit or an I/O error makes it fail.
    bool Escribir(int fd, const QByteArray& bytes);
    bool Sincronizar(int fd);
    bool Cerrar(int fd);
    // Syncs the folder itself, so that the names made, renamed or removed in it last.
    bool SincronizarCarpeta(const QString& carpeta);
    // Puts the file under the new name, replacing what was there (a link is replaced, never
    // written through).
    bool Renombrar(const QString& de, const QString& a);
    // Removes a name; a name already missing counts as removed.
    bool Borrar(const QString& ruta);

    int pasos = 0;  // steps taken, the refused one included

  protected:
    // Asked before each step; a step refused fails with an I/O error.
    virtual bool Paso(int n);

  private:
    bool Dar();
};

// The disk in use: the real one unless a test has put another.
Disco& DiscoEnUso();
// Puts a disk in use; nullptr puts the real one back.
void UsarDisco(Disco* disco);

}  // namespace registros
