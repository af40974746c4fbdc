#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace registros {

// The few ways the record layer changes a file on disk. The program uses the real disk; a
// test puts in one that fails at a chosen step, to show that no step after a failure runs
// and nothing written before it is lost.
class Disco {
  public:
    virtual ~Disco() = default;
    // Opens a record file for reading and writing, creating it empty when missing. A private
    // file is readable and writable by its owner only.
    virtual bool Abrir(QFile& archivo, bool privado);
    // Stores bytes at a position of an open file, growing it when needed.
    virtual bool Escribir(QFile& archivo, qint64 posición, const QByteArray& bytes);
    // Replaces a file whole; until the new content is complete the old one stays.
    virtual bool Reemplazar(const QString& nombre, const QByteArray& bytes, bool privado);
};

// The disk in use: the real one unless a test has put another.
Disco& DiscoEnUso();
// Puts a disk in use; nullptr puts the real one back.
void UsarDisco(Disco* disco);

}  // namespace registros
