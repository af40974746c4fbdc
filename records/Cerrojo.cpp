#include "records/Cerrojo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>

namespace registros {

namespace {

// The lock file opened for writing when it is a plain file of the player's; -1 otherwise.
// Never through a link, and never blocking (a FIFO in its place).
int AbrirLlano(const char* ruta) {
    const int fd =
        ::open(ruta, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) return fd;
    ::close(fd);
    return -1;
}

// Removes whatever lies under the name, a folder included when it is empty.
bool Quitar(const char* ruta) {
    if (::unlink(ruta) == 0 || errno == ENOENT) return true;
    return (errno == EISDIR || errno == EPERM) && ::rmdir(ruta) == 0;
}

// Replaces an odd lock file with a plain one. Two copies starting at once take turns, by a
// lock on the folder held only meanwhile, so that neither removes the file the other has
// just made and locked.
int Reemplazar(const char* carpeta, const char* ruta) {
    const int dir = ::open(carpeta, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return -1;
    int r;
    do {
        r = ::flock(dir, LOCK_EX);
    } while (r != 0 && errno == EINTR);
    int fd = r == 0 ? AbrirLlano(ruta) : -1;
    if (r == 0 && fd < 0 && Quitar(ruta)) fd = AbrirLlano(ruta);
    ::close(dir);
    return fd;
}

}  // namespace

Cerrojo::Cerrojo(const QString& carpeta) {
    const QByteArray dir = QFile::encodeName(carpeta);
    const QByteArray ruta = QFile::encodeName(QDir(carpeta).filePath(kCerrojo));
    fd_ = AbrirLlano(ruta.constData());
    if (fd_ < 0) fd_ = Reemplazar(dir.constData(), ruta.constData());
    if (fd_ < 0) {
        // A folder that takes no file at all (a read-only disk or folder): no copy can change
        // anything there, so none needs to hold it.
        if (::access(dir.constData(), W_OK) != 0 && (errno == EROFS || errno == EACCES))
            estado_ = Estado::SinEscritura;
        return;
    }
    // A record lock, which the process owns: unlike a lock on the open file, a child forked
    // by a library (and outliving the game) does not keep it.
    struct flock cerrojo {};
    cerrojo.l_type = F_WRLCK;
    cerrojo.l_whence = SEEK_SET;
    if (::fcntl(fd_, F_SETLK, &cerrojo) == 0) {
        estado_ = Estado::Tomado;
        return;
    }
    if (errno == EACCES || errno == EAGAIN) estado_ = Estado::OtraCopia;
    ::close(fd_);
    fd_ = -1;
}

Cerrojo::~Cerrojo() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace registros
