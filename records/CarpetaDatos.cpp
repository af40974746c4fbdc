#include "records/CarpetaDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "records/Archivos.h"
#include "records/Contadores.h"
#include "records/Permisos.h"

namespace registros {

QString CarpetaDatos() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::home().filePath(QStringLiteral(".local/share"));
    return QDir(base).filePath(QStringLiteral("tiluk"));
}

std::optional<QString> HacerCarpetaDatos() {
    const QString carpeta = CarpetaDatos();
    if (!QDir(carpeta).exists()) {
        // Made readable by its owner only from the start: it holds the passwords.
        const QString padre = QFileInfo(carpeta).absolutePath();
        if (!QDir().mkpath(padre)) return std::nullopt;
        if (!QDir().mkdir(carpeta,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return std::nullopt;
    }
    return carpeta;
}

std::optional<QString> PrepararCarpetaDatos() {
    const std::optional<QString> carpeta = HacerCarpetaDatos();
    if (!carpeta) return std::nullopt;
    const QDir dir(*carpeta);
    for (const QString& nombre : ContadoresIniciales()) {
        const QString ruta = dir.filePath(nombre);
        if (!QFileInfo::exists(ruta) && !EscribirContador(ruta, 0)) return std::nullopt;
    }
    AjustarPermisos(*carpeta);
    return carpeta;
}

}  // namespace registros
