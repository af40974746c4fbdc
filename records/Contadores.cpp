/*
 * Turns count-file bytes into an int16 and back. Reading is gated by AlDía and capped at 64 bytes,
 * and writing replaces the file as one change through Cambiar.
 */
#include "records/Contadores.h"

#include "platform/model/NumeroTexto.h"
#include "records/Cambio.h"
#include "records/Lectura.h"

namespace registros {

QByteArray FormaContador(std::int16_t n) {
    // 7 becomes NúmeroTexto(7) followed by " \r\n".
    return plataforma::NúmeroTexto(n).toLatin1() + " \r\n";
}

std::optional<std::int16_t> ContadorDeBytes(QByteArrayView datos) {
    qsizetype i = 0;
    while (i < datos.size() &&
           (datos[i] == ' ' || datos[i] == '\r' || datos[i] == '\n' || datos[i] == '\t'))
        ++i;
    bool negativo = false;
    if (i < datos.size() && (datos[i] == '-' || datos[i] == '+')) negativo = datos[i++] == '-';
    const qsizetype inicio = i;
    int valor = 0;
    // The loop stops as soon as valor passes 32767, so at most one extra digit is taken and the
    // int cannot overflow.
    while (i < datos.size() && datos[i] >= '0' && datos[i] <= '9' && valor <= 32767) {
        valor = valor * 10 + (datos[i] - '0');
        ++i;
    }
    // No digits at all (empty input, or a bare "-") gives nothing; "32768" and "-32768" both give
    // nothing as well.
    if (i == inicio || valor > 32767) return std::nullopt;
    return static_cast<std::int16_t>(negativo ? -valor : valor);
}

std::optional<std::int16_t> LeerContador(const QString& archivo) {
    // A file that AlDía rejects reads as having no number.
    if (!AlDía(archivo)) return std::nullopt;
    const std::optional<QByteArray> bytes = LeerDatos(archivo, 64);
    return bytes ? ContadorDeBytes(*bytes) : std::nullopt;
}

bool EscribirContador(const QString& archivo, std::int16_t n) {
    return Cambiar({{archivo, FormaContador(n)}});
}

}  // namespace registros
