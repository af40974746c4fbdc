#include "records/ArchivoRegistros.h"

#include <QFileInfo>

#include "records/Disco.h"

namespace registros {

std::int64_t RegistrosEnTamaño(std::int64_t tamaño, int ranura, int largo) {
    if (tamaño < largo) return 0;
    return (tamaño - largo) / ranura + 1;
}

std::int64_t RegistrosEnArchivo(const QString& nombre, int ranura, int largo) {
    const QFileInfo info(nombre);
    return info.exists() ? RegistrosEnTamaño(info.size(), ranura, largo) : 0;
}

ArchivoRanuras::ArchivoRanuras(QString nombre, int ranura, int largo, bool privado)
    : archivo_(std::move(nombre)), ranura_(ranura), largo_(largo), privado_(privado) {}

bool ArchivoRanuras::Abrir() {
    return DiscoEnUso().Abrir(archivo_, privado_);
}

bool ArchivoRanuras::Leer(int k, char* destino) {
    if (!archivo_.isOpen() || k < 1 || k > Registros()) return false;
    if (!archivo_.seek(static_cast<qint64>(k - 1) * ranura_)) return false;
    return archivo_.read(destino, largo_) == largo_;
}

bool ArchivoRanuras::Escribir(int k, const char* origen) {
    if (!archivo_.isOpen() || k < 1) return false;
    // The filler after the fields is blank.
    QByteArray ranura(origen, largo_);
    ranura.append(ranura_ - largo_, ' ');
    return DiscoEnUso().Escribir(archivo_, static_cast<qint64>(k - 1) * ranura_, ranura);
}

std::int64_t ArchivoRanuras::Registros() const {
    return archivo_.isOpen() ? RegistrosEnTamaño(archivo_.size(), ranura_, largo_) : 0;
}

void ArchivoRanuras::Cerrar() {
    archivo_.close();
}

}  // namespace registros
