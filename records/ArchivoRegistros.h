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
// The same for a file on disk; 0 when it is missing.
std::int64_t RegistrosEnArchivo(const QString& nombre, int ranura, int largo);

// A record file of fixed slots, numbered from 1, opened by bare name.
class ArchivoRanuras {
  public:
    ArchivoRanuras(QString nombre, int ranura, int largo, bool privado);

    // Opens the file for reading and writing; an empty file is created when it is missing.
    bool Abrir();
    // Copies the fields of record k; false when the file does not hold them.
    bool Leer(int k, char* destino);
    // Stores record k and its filler, growing the file when k lies past its end.
    bool Escribir(int k, const char* origen);
    std::int64_t Registros() const;
    void Cerrar();

  private:
    QFile archivo_;
    int ranura_;
    int largo_;
    bool privado_;
};

// A record file of one record type, read and written through that file's buffer.
template <class R>
class ArchivoRegistros {
  public:
    explicit ArchivoRegistros(const QString& nombre, bool privado = false)
        : archivo_(nombre, R::Ranura, static_cast<int>(sizeof(R)), privado) {}

    bool Abrir() { return archivo_.Abrir(); }
    bool Leer(int k, R& búfer) {
        char bytes[sizeof(R)];
        if (!archivo_.Leer(k, bytes)) return false;
        std::memcpy(&búfer, bytes, sizeof(R));
        return true;
    }
    bool Escribir(int k, const R& búfer) {
        char bytes[sizeof(R)];
        std::memcpy(bytes, &búfer, sizeof(R));
        return archivo_.Escribir(k, bytes);
    }
    std::int64_t Registros() const { return archivo_.Registros(); }
    void Cerrar() { archivo_.Cerrar(); }

  private:
    ArchivoRanuras archivo_;
};

}  // namespace registros
