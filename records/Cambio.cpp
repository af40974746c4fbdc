#include "records/Cambio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <optional>

#include "records/Archivos.h"
#include "records/Disco.h"
#include "records/Lectura.h"

namespace registros {

namespace {

const QByteArray kFin = QByteArrayLiteral("fin");

enum class Escrito { Sí, No, Ocupado };

// Writes a new file whole and syncs it. A name already there is left alone: an unfinished
// change holds it, and only the next start may remove it.
Escrito EscribirNuevo(Disco& d, const QString& ruta, const QByteArray& bytes, bool privado) {
    const int fd = d.Crear(ruta, privado ? 0600 : 0644);
    if (fd < 0) return errno == EEXIST ? Escrito::Ocupado : Escrito::No;
    const bool escrito = d.Escribir(fd, bytes) && d.Sincronizar(fd);
    const bool cerrado = d.Cerrar(fd);
    return escrito && cerrado ? Escrito::Sí : Escrito::No;
}

// The names a mark decides, one a line, then the end line; a mark cut short, or naming
// anything but data files, decides nothing.
QByteArray FormaMarca(std::initializer_list<ArchivoNuevo> archivos) {
    QByteArray marca;
    for (const ArchivoNuevo& a : archivos)
        marca += QFile::encodeName(QFileInfo(a.nombre).fileName()) + '\n';
    return marca + kFin + '\n';
}

std::optional<QStringList> LeerMarca(const QString& ruta) {
    const std::optional<QByteArray> bytes = LeerDatos(ruta, 4096);
    if (!bytes) return std::nullopt;
    const QList<QByteArray> líneas = bytes->split('\n');
    // A whole mark ends with the end line and its line end: the split leaves an empty last.
    if (líneas.size() < 4 || !líneas.back().isEmpty() || líneas[líneas.size() - 2] != kFin)
        return std::nullopt;
    QStringList nombres;
    for (qsizetype i = 0; i + 2 < líneas.size(); ++i) {
        const QString nombre = QFile::decodeName(líneas[i]);
        if (!ArchivosDeDatos().contains(nombre)) return std::nullopt;
        nombres << nombre;
    }
    return nombres;
}

bool HayMarca(const QString& marca) {
    const QFileInfo f(marca);
    return f.exists() || f.isSymLink();
}

}  // namespace

QString NombreNuevo(const QString& nombre) {
    return nombre + QStringLiteral(".nuevo");
}

bool Cambiar(std::initializer_list<ArchivoNuevo> archivos) {
    Disco& d = DiscoEnUso();
    const QString carpeta = QFileInfo(archivos.begin()->nombre).path();
    const QString marca = QDir(carpeta).filePath(kMarca);
    if (!TerminarDecidido(carpeta)) return false;
    int escritos = 0;
    const auto deshacer = [&] {
        for (auto a = archivos.begin(); a != archivos.begin() + escritos; ++a)
            d.Borrar(NombreNuevo(a->nombre));
    };
    // 1. Each new file beside the old one, written and synced.
    for (const ArchivoNuevo& a : archivos) {
        const Escrito e = EscribirNuevo(d, NombreNuevo(a.nombre), a.bytes, a.privado);
        if (e != Escrito::Ocupado) ++escritos;
        if (e != Escrito::Sí) {
            deshacer();
            return false;
        }
    }
    if (!d.SincronizarCarpeta(carpeta)) {
        deshacer();
        return false;
    }
    // 2. More than one file: the mark, once synced, decides the change.
    if (archivos.size() > 1) {
        const Escrito e = EscribirNuevo(d, marca, FormaMarca(archivos), false);
        if (e != Escrito::Sí || !d.SincronizarCarpeta(carpeta)) {
            // The mark goes first: new files without a mark are leftovers. Should it stay,
            // the next start decides by it, and so does this change: a whole mark goes on as
            // a decided change, one cut short leaves the new files for the start to remove.
            if (e == Escrito::Ocupado || d.Borrar(marca)) {
                deshacer();
                return false;
            }
            if (!LeerMarca(marca)) return false;
        }
    }
    // 3. The new files take the old names, the record file before its count. A single file,
    // or a change none of whose files is in yet, is undone when a rename fails. Past that the
    // change is made as far as the player is concerned: its mark stays, and the next change
    // or the next start finishes it.
    for (auto a = archivos.begin(); a != archivos.end(); ++a) {
        if (d.Renombrar(NombreNuevo(a->nombre), a->nombre)) continue;
        if (archivos.size() == 1) {
            deshacer();
            return false;
        }
        if (a == archivos.begin() && d.Borrar(marca)) {
            d.SincronizarCarpeta(carpeta);
            deshacer();
            return false;
        }
        return true;
    }
    // The change is in place. Should the folder not sync now, the mark stays, and a crash
    // before it syncs is finished by the next start.
    if (d.SincronizarCarpeta(carpeta) && archivos.size() > 1 && d.Borrar(marca))
        d.SincronizarCarpeta(carpeta);
    return true;
}

bool TerminarDecidido(const QString& carpeta) {
    return !HayMarca(QDir(carpeta).filePath(kMarca)) || TerminarCambios(carpeta);
}

bool AlDía(const QString& archivo) {
    return TerminarDecidido(QFileInfo(archivo).path());
}

bool TerminarCambios(const QString& carpeta) {
    Disco& d = DiscoEnUso();
    const QDir dir(carpeta);
    const QString marca = dir.filePath(kMarca);
    bool cambió = false;
    if (HayMarca(marca)) {
        if (const std::optional<QStringList> nombres = LeerMarca(marca)) {
            // A decided change: what was not yet renamed is renamed now.
            for (const QString& nombre : *nombres) {
                const QString nuevo = dir.filePath(NombreNuevo(nombre));
                if (QFileInfo(nuevo).isFile() && !d.Renombrar(nuevo, dir.filePath(nombre)))
                    return false;  // the mark stays for the next try
            }
            if (!d.SincronizarCarpeta(carpeta)) return false;
        }
        if (!d.Borrar(marca)) return false;
        cambió = true;
    }
    const QStringList entradas =
        dir.entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& entrada : entradas) {
        for (const QString& nombre : ArchivosDeDatos()) {
            if (entrada == NombreNuevo(nombre)) {
                d.Borrar(dir.filePath(entrada));
                cambió = true;
            }
        }
    }
    if (cambió) d.SincronizarCarpeta(carpeta);
    return true;
}

}  // namespace registros
