/*
 * Wraps each file-changing system call behind Dar, which numbers the step in pasos and asks the
 * virtual Paso whether to proceed. A refused step sets errno to EIO and fails as the real call
 * would. DiscoEnUso hands out a disk installed by a test, or else a function-local static real
 * one.
 */
#include "records/Disco.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <cerrno>

namespace registros {

namespace {

Disco& Real() {
    static Disco real;
    return real;
}

Disco* enUso = nullptr;

QByteArray Ruta(const QString& ruta) {
    return QFile::encodeName(ruta);
}

}  // namespace

bool Disco::Paso(int /*n*/) {
    return true;
}

bool Disco::Dar() {
    // pasos is incremented before Paso is asked, so a refused step is counted too.
    if (Paso(++pasos)) return true;
    errno = EIO;
    return false;
}

int Disco::Crear(const QString& ruta, mode_t modo) {
    if (!Dar()) return -1;
    const int fd =
        ::open(Ruta(ruta).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
    if (fd < 0) return -1;
    // The umask may have narrowed or, at 000, never touched the mode: it is set outright.
    if (::fchmod(fd, modo) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool Disco::Escribir(int fd, const QByteArray& bytes) {
    if (!Dar()) return false;
    const char* p = bytes.constData();
    qsizetype quedan = bytes.size();
    while (quedan > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(quedan));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A write that returns 0 would loop forever, so it is turned into an I/O error.
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        quedan -= n;
    }
    return true;
}

bool Disco::Sincronizar(int fd) {
    return Dar() && ::fsync(fd) == 0;
}

bool Disco::Cerrar(int fd) {
    // Even a refused close releases the descriptor, so that it does not leak.
    if (!Dar()) {
        ::close(fd);
        return false;
    }
    return ::close(fd) == 0;
}

bool Disco::SincronizarCarpeta(const QString& carpeta) {
    if (!Dar()) return false;
    const int fd = ::open(Ruta(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool hecho = ::fsync(fd) == 0;
    // The folder descriptor is closed even when fsync fails, and the call succeeds only if both
    // steps succeed.
    return ::close(fd) == 0 && hecho;
}

bool Disco::Renombrar(const QString& de, const QString& a) {
    return Dar() && ::rename(Ruta(de).constData(), Ruta(a).constData()) == 0;
}

bool Disco::Borrar(const QString& ruta) {
    if (!Dar()) return false;
    // ENOENT is tested only after unlink fails, so a missing name counts as removed.
    return ::unlink(Ruta(ruta).constData()) == 0 || errno == ENOENT;
}

Disco& DiscoEnUso() {
    return enUso != nullptr ? *enUso : Real();
}

void UsarDisco(Disco* disco) {
    enUso = disco;
}

}  // namespace registros
