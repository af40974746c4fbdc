/*
 * Opens the data folder once and makes every later step relative to that descriptor: the folder's
 * own mode is set to 0700, then each entry is listed and changed through the folder rather than by
 * a rebuilt path. The saved-games file is set to 0600, and any other regular file only loses the
 * group and other write bits. A failing call is passed over without a report.
 */
#include "records/Permisos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

#include "records/Archivos.h"

namespace registros {

namespace {

constexpr mode_t kCarpeta = 0700;
constexpr mode_t kPrivado = 0600;
// The group and other write bits, the only ones cleared on files other than the saved games.
constexpr mode_t kAjeno = S_IWGRP | S_IWOTH;

}  // namespace

void AjustarPermisos(const QString& carpeta) {
    const int dir =
        ::open(QFile::encodeName(carpeta).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return;
    struct stat st {};
    if (::fstat(dir, &st) == 0 && (st.st_mode & 07777) != kCarpeta) ::fchmod(dir, kCarpeta);
    // fdopendir takes over the descriptor it gets and closedir closes it, so the listing runs on a
    // copy while `dir` stays open for fstatat and fchmodat.
    const int lista = ::dup(dir);
    DIR* d = lista >= 0 ? ::fdopendir(lista) : nullptr;
    if (d == nullptr && lista >= 0) ::close(lista);
    const QByteArray guardar = QFile::encodeName(kGuardar);
    while (d != nullptr) {
        const dirent* e = ::readdir(d);
        if (e == nullptr) break;
        // Only regular files, looked at without following a link.
        if (::fstatat(dir, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        const mode_t antes = st.st_mode & 07777;
        // A file at 0666 becomes 0644, and one at 0640 is left as it is.
        const mode_t después = guardar == e->d_name ? kPrivado : antes & ~kAjeno;
        if (después != antes) ::fchmodat(dir, e->d_name, después, 0);
    }
    if (d != nullptr) ::closedir(d);
    ::close(dir);
}

}  // namespace registros
