#include "records/Disco.h"

#include <QSaveFile>

namespace registros {

namespace {

Disco& Real() {
    static Disco real;
    return real;
}

Disco* enUso = nullptr;

constexpr QFileDevice::Permissions kSoloDueño = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

}  // namespace

bool Disco::Abrir(QFile& archivo, bool privado) {
    if (!privado) return archivo.open(QIODevice::ReadWrite);
    // Created with the owner's rights only; an older file is brought to them too.
    if (!archivo.open(QIODevice::ReadWrite, kSoloDueño)) return false;
    return archivo.permissions() == kSoloDueño || archivo.setPermissions(kSoloDueño);
}

bool Disco::Escribir(QFile& archivo, qint64 posición, const QByteArray& bytes) {
    return archivo.seek(posición) && archivo.write(bytes) == bytes.size() && archivo.flush();
}

bool Disco::Reemplazar(const QString& nombre, const QByteArray& bytes, bool privado) {
    QSaveFile f(nombre);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (privado && !f.setPermissions(kSoloDueño)) return false;
    if (f.write(bytes) != bytes.size()) return false;
    return f.commit();
}

Disco& DiscoEnUso() {
    return enUso != nullptr ? *enUso : Real();
}

void UsarDisco(Disco* disco) {
    enUso = disco;
}

}  // namespace registros
