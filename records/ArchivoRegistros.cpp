#include "records/ArchivoRegistros.h"

#include <unistd.h>

#include "records/Cambio.h"
#include "records/Lectura.h"

namespace registros {

std::int64_t RegistrosEnTamaño(std::int64_t tamaño, int ranura, int largo) {
    if (tamaño < largo) return 0;
    return (tamaño - largo) / ranura + 1;
}

ArchivoRanuras::ArchivoRanuras(QString nombre, int ranura, int largo)
    : archivo_(std::move(nombre)), ranura_(ranura), largo_(largo) {}

bool ArchivoRanuras::Abrir() {
    if (!AlDía(archivo_.fileName())) return false;
    // A file never written yet reads as an empty one. Unbuffered: the saved games' file
    // holds passwords, and only the record buffer is to receive them.
    const Abierto a = AbrirDatos(archivo_.fileName());
    if (a.fd < 0) return a.falta;
    if (archivo_.open(a.fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle))
        return true;
    ::close(a.fd);
    return false;
}

bool ArchivoRanuras::Leer(int k, char* destino) {
    if (!archivo_.isOpen() || k < 1 || k > Registros()) return false;
    if (!archivo_.seek(static_cast<qint64>(k - 1) * ranura_)) return false;
    return archivo_.read(destino, largo_) == largo_;
}

std::int64_t ArchivoRanuras::Registros() const {
    return archivo_.isOpen() ? RegistrosEnTamaño(archivo_.size(), ranura_, largo_) : 0;
}

void ArchivoRanuras::Cerrar() {
    archivo_.close();
}

}  // namespace registros
