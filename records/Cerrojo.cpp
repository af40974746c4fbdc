#include "records/Cerrojo.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>

namespace registros {

Cerrojo::Cerrojo(const QString& carpeta) {
    const QByteArray ruta = QFile::encodeName(QDir(carpeta).filePath(kCerrojo));
    fd_ = ::open(ruta.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) fd_ = ::open(ruta.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd_ < 0) return;
    int r;
    do {
        r = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (r != 0 && errno == EINTR);
    if (r == 0) return;
    otra_ = errno == EWOULDBLOCK;
    ::close(fd_);
    fd_ = -1;
}

Cerrojo::~Cerrojo() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace registros
