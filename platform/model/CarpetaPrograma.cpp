/*
 * Keeps one process-wide folder in a function-local static; names resolve against it until it is
 * set non-empty.
 */
#include "platform/model/CarpetaPrograma.h"

#include <QDir>

namespace plataforma {

namespace {

QString& Carpeta() {
    static QString carpeta;
    return carpeta;
}

}  // namespace

void FijarCarpetaPrograma(const QString& carpeta) {
    Carpeta() = carpeta;
}

QString RutaPrograma(const QString& nombre) {
    if (Carpeta().isEmpty() || nombre.isEmpty()) return nombre;
    return QDir(Carpeta()).filePath(nombre);
}

}  // namespace plataforma
