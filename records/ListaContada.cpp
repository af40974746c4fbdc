#include "records/ListaContada.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "platform/model/Secreto.h"
#include "records/ArchivoRegistros.h"
#include "records/Contadores.h"

namespace registros {

namespace {

// Whether a tiluks field holds no place: the reset's blanks, or the zero bytes the write test
// lays below its slot 12. Anything else is a place, damaged or not.
bool Vacío(QByteArrayView campo) {
    return std::all_of(campo.begin(), campo.end(), [](char c) { return c == ' ' || c == '\0'; });
}

}  // namespace

Lista ListaGuardadas() {
    return {kGuardar, kUltimo, RegGuardada::Ranura, sizeof(RegGuardada), 32767, false, true};
}

Lista ListaÚltimas() {
    return {kPart, kUltPart, RegÚltima::Ranura, sizeof(RegÚltima), 10, false, false};
}

Lista ListaCuadro(const ArchivosDeModo& archivos) {
    return {
        archivos.tablero, archivos.contador, RegCuadro::Ranura, sizeof(RegCuadro), 10, true, false};
}

std::int64_t RegistrosGuardados(const Lista& lista, QByteArrayView bytes) {
    const std::int64_t enteros = RegistrosEnTamaño(bytes.size(), lista.ranura, lista.largo);
    if (!lista.lugares) return enteros;
    std::int64_t lugares = 0;
    while (lugares < enteros &&
           !Vacío(bytes.sliced(lugares * lista.ranura, sizeof(RegCuadro::puntos))))
        ++lugares;
    return lugares;
}

std::int16_t CuentaViva(std::optional<std::int16_t> cuenta, std::int64_t guardados,
                        std::int16_t tope) {
    const bool fiable = cuenta && *cuenta >= 0 && *cuenta <= guardados;
    return static_cast<std::int16_t>(std::min<std::int64_t>(fiable ? *cuenta : guardados, tope));
}

std::optional<ListaLeída> LeerLista(const Lista& lista) {
    ListaLeída leída;
    QFile f(lista.archivo);
    // Unbuffered, so that no copy of the saved games (passwords) is left in a buffer of
    // its own; the caller wipes the bytes it is given.
    if (f.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const qint64 tamaño = f.size();
        leída.bytes.resize(tamaño);
        if (f.read(leída.bytes.data(), tamaño) != tamaño) {
            plataforma::BorrarSecreto(leída.bytes);
            return std::nullopt;
        }
    } else if (QFile::exists(lista.archivo)) {
        return std::nullopt;
    }
    leída.vivos = CuentaViva(LeerContador(lista.contador), RegistrosGuardados(lista, leída.bytes),
                             lista.tope);
    return leída;
}

std::optional<std::int16_t> LeerCuentaViva(const Lista& lista) {
    if (lista.lugares) {
        const std::optional<ListaLeída> leída = LeerLista(lista);
        if (!leída) return std::nullopt;
        return leída->vivos;
    }
    const QFileInfo info(lista.archivo);
    const std::int64_t guardados =
        info.exists() ? RegistrosEnTamaño(info.size(), lista.ranura, lista.largo) : 0;
    return CuentaViva(LeerContador(lista.contador), guardados, lista.tope);
}

}  // namespace registros
