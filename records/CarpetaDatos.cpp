#include "records/CarpetaDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "records/Archivos.h"
#include "records/Cambio.h"
#include "records/Contadores.h"
#include "records/ListaContada.h"
#include "records/Modos.h"
#include "records/Permisos.h"

namespace registros {

namespace {

// The counted lists, with their files in that folder.
std::vector<Lista> ListasEn(const QDir& dir) {
    std::vector<Lista> listas{ListaGuardadas(), ListaÚltimas()};
    for (const Modo& modo : Modos()) listas.push_back(ListaCuadro(modo.archivos));
    for (Lista& l : listas) {
        l.archivo = dir.filePath(l.archivo);
        l.contador = dir.filePath(l.contador);
    }
    return listas;
}

}  // namespace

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
    // A change a crash cut short is finished or undone before anything is read.
    TerminarCambios(*carpeta);
    // A missing count counts what its record file holds: 0 on a first run. One that cannot be
    // laid in (a full disk, a read-only folder) stays missing, and its list holds what the
    // record file holds: the data still lives in this folder.
    for (const Lista& l : ListasEn(QDir(*carpeta))) {
        if (QFileInfo::exists(l.contador)) continue;
        if (const std::optional<std::int16_t> vivos = LeerCuentaViva(l))
            EscribirContador(l.contador, *vivos);
    }
    AjustarPermisos(*carpeta);
    return carpeta;
}

}  // namespace registros
