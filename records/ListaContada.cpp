/*
 * Describes each counted list (saved games, last games, a mode's board) as a Lista and works out
 * how many of its records are live. The bytes are read up to Cabida, RegistrosGuardados counts the
 * records they hold, and CuentaViva reconciles that number with the count file. LeerCuentaViva
 * reads a board's contents; for the other lists it uses only the file size.
 */
#include "records/ListaContada.h"

#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "records/ArchivoRegistros.h"
#include "records/Cambio.h"
#include "records/Contadores.h"
#include "records/Lectura.h"

namespace registros {

namespace {

// Whether a tiluks field holds no place: the reset's blanks, or the zero bytes the write test
// lays below its slot 12. Anything else is a place, damaged or not.
bool Vacío(QByteArrayView campo) {
    return std::all_of(campo.begin(), campo.end(), [](char c) { return c == ' ' || c == '\0'; });
}

}  // namespace

Lista ListaGuardadas() {
    // Field order is archivo, contador, ranura, largo, tope, lugares, privado: saved games can
    // hold up to 32767 entries and are owner-only.
    return {kGuardar, kUltimo, RegGuardada::Ranura, sizeof(RegGuardada), 32767, false, true};
}

Lista ListaÚltimas() {
    return {kPart, kUltPart, RegÚltima::Ranura, sizeof(RegÚltima), 10, false, false};
}

Lista ListaCuadro(const ArchivosDeModo& archivos) {
    return {
        archivos.tablero, archivos.contador, RegCuadro::Ranura, sizeof(RegCuadro), 10, true, false};
}

qint64 Cabida(const Lista& lista) {
    // A board is read across its 12 slots even though only 10 places are listed, so that slots 11
    // and 12 are kept by a change.
    return static_cast<qint64>(lista.lugares ? kRanurasCuadro : lista.tope) * lista.ranura;
}

std::int64_t RegistrosGuardados(const Lista& lista, QByteArrayView bytes) {
    // enteros counts the records that RegistrosEnTamaño finds inside the byte count.
    const std::int64_t enteros = RegistrosEnTamaño(bytes.size(), lista.ranura, lista.largo);
    if (!lista.lugares) return enteros;
    std::int64_t lugares = 0;
    // Counting stops at the first empty tiluks field, so places after a gap are not counted.
    while (lugares < enteros &&
           !Vacío(bytes.sliced(lugares * lista.ranura, sizeof(RegCuadro::puntos))))
        ++lugares;
    return lugares;
}

std::int16_t CuentaViva(std::optional<std::int16_t> cuenta, std::int64_t guardados,
                        std::int16_t tope) {
    // Example with a count of 7 and 5 records held: the count is not trusted, so 5 is used.
    // Whatever is chosen is then capped at tope, so 12 board records give 10.
    const bool fiable = cuenta && *cuenta >= 0 && *cuenta <= guardados;
    return static_cast<std::int16_t>(std::min<std::int64_t>(fiable ? *cuenta : guardados, tope));
}

std::optional<ListaLeída> LeerLista(const Lista& lista) {
    if (!AlDía(lista.archivo)) return std::nullopt;
    ListaLeída leída;
    // The caller wipes the bytes it is given (Lectura.h leaves no other copy).
    std::optional<QByteArray> bytes = LeerDatos(lista.archivo, Cabida(lista));
    if (!bytes) return std::nullopt;
    leída.bytes = std::move(*bytes);
    leída.vivos = CuentaViva(LeerContador(lista.contador), RegistrosGuardados(lista, leída.bytes),
                             lista.tope);
    return leída;
}

std::optional<std::int16_t> LeerCuentaViva(const Lista& lista) {
    if (!AlDía(lista.archivo)) return std::nullopt;
    // A board's live places depend on its field contents, not its size, so the file is read in
    // full.
    if (lista.lugares) {
        const std::optional<ListaLeída> leída = LeerLista(lista);
        if (!leída) return std::nullopt;
        return leída->vivos;
    }
    const QFileInfo info(lista.archivo);
    // Something that exists but is not a file cannot be counted; a missing file holds 0 records.
    if (info.exists() && !info.isFile()) return std::nullopt;
    const std::int64_t guardados =
        info.exists() ? RegistrosEnTamaño(info.size(), lista.ranura, lista.largo) : 0;
    return CuentaViva(LeerContador(lista.contador), guardados, lista.tope);
}

}  // namespace registros
