#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstring>

#include "records/Registros.h"

namespace registros {

// The records a file of that size holds whole: record k counts when its fields lie inside.
std::int64_t RegistrosEnTamaño(std::int64_t tamaño, int ranura, int largo);

// A record file of fixed slots, numbered from 1, opened by bare name for reading. Files are
// changed only whole, through Cambio.h.
class ArchivoRanuras {
  public:
    ArchivoRanuras(QString nombre, int ranura, int largo);

    // Opens the file; a missing file opens as an empty one. False when it cannot be read.
    bool Abrir();
    // Copies the fields of record k; false when the file does not hold them.
    bool Leer(int k, char* destino);
    std::int64_t Registros() const;
    void Cerrar();

  private:
    QFile archivo_;
    int ranura_;
    int largo_;
};

// A record file of one record type, read through that file's buffer.
template <class R>
class ArchivoRegistros {
  public:
    explicit ArchivoRegistros(const QString& nombre)
        : archivo_(nombre, R::Ranura, static_cast<int>(sizeof(R))) {}

    bool Abrir() { return archivo_.Abrir(); }
    bool Leer(int k, R& búfer) { return archivo_.Leer(k, reinterpret_cast<char*>(&búfer)); }
    std::int64_t Registros() const { return archivo_.Registros(); }
    void Cerrar() { archivo_.Cerrar(); }

  private:
    ArchivoRanuras archivo_;
};

}  // namespace registros
