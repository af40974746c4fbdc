#pragma once

#include "records/Disco.h"

namespace prueba {

// A disk that fails at the n-th write from now (record writes and whole-file replacements
// alike), doing the real thing for every other. Put in use while it lives.
class DiscoAveriado : public registros::Disco {
  public:
    explicit DiscoAveriado(int fallarEn = 0) : fallarEn_(fallarEn) { registros::UsarDisco(this); }
    ~DiscoAveriado() override { registros::UsarDisco(nullptr); }
    DiscoAveriado(const DiscoAveriado&) = delete;
    DiscoAveriado& operator=(const DiscoAveriado&) = delete;

    bool Escribir(QFile& archivo, qint64 posición, const QByteArray& bytes) override {
        return Paso() && Disco::Escribir(archivo, posición, bytes);
    }
    bool Reemplazar(const QString& nombre, const QByteArray& bytes, bool privado) override {
        return Paso() && Disco::Reemplazar(nombre, bytes, privado);
    }

    int escrituras = 0;  // writes asked for, the failed one included

  private:
    bool Paso() { return ++escrituras != fallarEn_; }

    int fallarEn_;
};

}  // namespace prueba
