#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "records/Archivos.h"
#include "records/Modos.h"
#include "records/Registros.h"

namespace registros {

// A record file and its count file, read as one list of live records. The records the file
// holds are the truth: the count says how many of them are live only when it can be
// trusted, and every change keeps the file trimmed to its live records.
struct Lista {
    QString archivo;
    QString contador;
    int ranura;
    int largo;
    std::int16_t tope;  // the most records ever listed
    bool lugares;       // an honour board (see RegistrosGuardados)
    bool privado;       // readable by its owner only
};
Lista ListaGuardadas();
Lista ListaÚltimas();
Lista ListaCuadro(const ArchivosDeModo& archivos);

// The slots of a board file that hold anything: the ten places, the place a ranking pushed
// out of a full board (slot 11) and the write test's slot 12.
constexpr int kRanurasCuadro = 12;

// The most bytes of a list's file ever read: what its slots hold (a board's twelve, the tope
// elsewhere). Nothing past them is listed, or kept by a change.
qint64 Cabida(const Lista& lista);

// The records a file's bytes hold for its list. A board holds its leading places: slots whose
// tiluks field holds anything, a number as every ranking writes it or a damaged one; a
// blanked place (the reset), the zero bytes the write test leaves below its slot 12, and
// anything after them is no place. Elsewhere every record whose fields lie inside the file
// counts.
std::int64_t RegistrosGuardados(const Lista& lista, QByteArrayView bytes);

// The live records: the count when it is a number from 0 to the records held, otherwise
// (missing, negative, not a number, too large) the records held; never more than the tope.
std::int16_t CuentaViva(std::optional<std::int16_t> cuenta, std::int64_t guardados,
                        std::int16_t tope);

// The record file whole, with its live records; nothing when the file is there but cannot
// be read. A missing file is an empty list.
struct ListaLeída {
    QByteArray bytes;
    std::int16_t vivos = 0;
};
std::optional<ListaLeída> LeerLista(const Lista& lista);

// The live records of a list, for the screens that show them; nothing when the record
// file is there but cannot be read.
std::optional<std::int16_t> LeerCuentaViva(const Lista& lista);

template <class R>
std::optional<std::int16_t> LeerCuentaViva(const QString& contador, const QString& archivo) {
    constexpr bool kCuadro = std::is_same_v<R, RegCuadro>;
    constexpr bool kGuardadas = std::is_same_v<R, RegGuardada>;
    return LeerCuentaViva(Lista{archivo, contador, R::Ranura, static_cast<int>(sizeof(R)),
                                kGuardadas ? std::int16_t{32767} : std::int16_t{10}, kCuadro,
                                kGuardadas});
}

}  // namespace registros
