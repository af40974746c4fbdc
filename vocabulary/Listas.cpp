/*
 * Builds each word list from its compiled-in text on the first call to its accessor; later calls
 * return that same vector.
 */
#include "vocabulary/Listas.h"

#include <QStringList>

#include "vocabulary/DatosListas.h"

namespace vocabulario {

namespace {

std::vector<QString> Construir(const char* texto) {
    std::vector<QString> lista;
    lista.reserve(kPalabrasPorLista + 1);
    lista.emplace_back();
    const QStringList líneas = QString::fromUtf8(texto).split(QLatin1Char('\n'));
    for (const QString& línea : líneas) {
        // Stops once slot 0 and 4000 entries are in, so an empty piece left after a final newline
        // is dropped.
        if (static_cast<int>(lista.size()) > kPalabrasPorLista) break;
        lista.push_back(línea.trimmed());
    }
    // Pads with empty entries if the text has fewer lines, keeping the size at 4001.
    lista.resize(kPalabrasPorLista + 1);
    return lista;
}

}  // namespace

const std::vector<QString>& ListaCastel() {
    static const std::vector<QString> lista = Construir(datos::kCastellano);
    return lista;
}

const std::vector<QString>& ListaInglés() {
    static const std::vector<QString> lista = Construir(datos::kInglés);
    return lista;
}

const std::vector<QString>& ListaEspañol() {
    static const std::vector<QString> lista = Construir(datos::kEspañol);
    return lista;
}

}  // namespace vocabulario
