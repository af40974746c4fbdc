/*
 * Opens data files read-only without blocking, keeping them only when a regular file is there.
 * LeerDatos then reads at most tope bytes into a single array sized up front.
 */
#include "records/Lectura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <algorithm>
#include <cerrno>

#include "platform/model/Secreto.h"

namespace registros {

Abierto AbrirDatos(const QString& ruta) {
    const int fd = ::open(QFile::encodeName(ruta).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // falta marks the one failure that means missing, as opposed to any other reason the file
    // cannot be opened.
    if (fd < 0) return {-1, errno == ENOENT, 0};
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return {fd, false, st.st_size};
    ::close(fd);
    // A non-regular file is closed and reported as {-1, false, 0}, meaning unreadable rather than
    // missing.
    return {};
}

std::optional<QByteArray> LeerDatos(const QString& ruta, qint64 tope) {
    const Abierto a = AbrirDatos(ruta);
    if (a.fd < 0) return a.falta ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    // The array size is the smaller of the file size and tope; a 5000-byte file with tope 64 gives
    // 64 bytes.
    QByteArray bytes(static_cast<qsizetype>(std::min(a.tamaño, tope)), Qt::Uninitialized);
    qsizetype leídos = 0;
    while (leídos < bytes.size()) {
        const ssize_t n =
            ::read(a.fd, bytes.data() + leídos, static_cast<size_t>(bytes.size() - leídos));
        if (n > 0) {
            leídos += n;
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(a.fd);
    if (leídos == bytes.size()) return bytes;
    // A short read (for example, a file that shrank) wipes the partial bytes before reporting
    // failure.
    plataforma::BorrarSecreto(bytes);
    return std::nullopt;
}

}  // namespace registros
