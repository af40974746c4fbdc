#include "records/CarpetaDatos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "records/Archivos.h"
#include "records/Cambio.h"
#include "records/Contadores.h"
#include "records/ListaContada.h"

namespace registros {

namespace {

// The counted lists, with their files in that folder.
std::vector<Lista> ListasEn(const QDir& dir) {
    std::vector<Lista> listas{ListaGuardadas(), ListaÚltimas()};
    for (int modo = 1; modo <= 5; ++modo) listas.push_back(ListaCuadro(*ArchivosDelModo(modo)));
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

std::optional<QString> PrepararCarpetaDatos() {
    const QString carpeta = CarpetaDatos();
    const QDir dir(carpeta);
    if (!dir.exists()) {
        // Made readable by its owner only from the start: it holds the passwords.
        const QString padre = QFileInfo(carpeta).absolutePath();
        if (!QDir().mkpath(padre)) return std::nullopt;
        if (!QDir().mkdir(carpeta,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner))
            return std::nullopt;
    }
    // A change a crash cut short is finished or undone before anything is read.
    TerminarCambios(carpeta);
    // A missing count counts what its record file holds: 0 on a first run.
    for (const Lista& l : ListasEn(dir)) {
        if (QFileInfo::exists(l.contador)) continue;
        const std::optional<std::int16_t> vivos = LeerCuentaViva(l);
        if (vivos && !EscribirContador(l.contador, *vivos)) return std::nullopt;
    }
    return carpeta;
}

}  // namespace registros
