/*
 * Each operation reads its list with LeerLista and builds the whole new file in memory from raw
 * old slots plus the new or blanked record. It then commits the file and, for lists, its count
 * together through one Cambiar call. Because slots are copied as raw bytes, a damaged record
 * passes through unchanged. Saved-game bytes sit in Secretos, so they are wiped on every return
 * path.
 */
#include "records/Listas.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/model/Secreto.h"
#include "records/ArchivoRegistros.h"
#include "records/Cambio.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/Lectura.h"
#include "records/ListaContada.h"

namespace registros {

namespace {

// Slot k (from 1) of the old file, whole; a last slot cut short of its filler is completed
// with blanks.
void CopiarRanura(QByteArray& nuevo, const QByteArray& viejo, const Lista& l, int k) {
    // k counts from 1; with ranura 100 and a 250-byte old file, k=3 gives desde 200 and hay 50,
    // and then 50 blanks are added. Callers copy only slots up to the live count, which CuentaViva
    // keeps within the records held.
    const qsizetype desde = static_cast<qsizetype>(k - 1) * l.ranura;
    const qsizetype hay = std::min<qsizetype>(l.ranura, viejo.size() - desde);
    nuevo.append(viejo.constData() + desde, hay);
    nuevo.append(l.ranura - hay, ' ');
}

template <class R>
void AñadirRegistro(QByteArray& nuevo, const R& r) {
    nuevo.append(reinterpret_cast<const char*>(&r), sizeof(R));
    // Each record is followed by blanks up to its slot width, so every slot written is Ranura
    // bytes long.
    nuevo.append(R::Ranura - static_cast<int>(sizeof(R)), ' ');
}

template <class R>
void LeerRegistro(R& r, const QByteArray& bytes, int k) {
    std::memcpy(&r, bytes.constData() + static_cast<qsizetype>(k - 1) * R::Ranura, sizeof(R));
}

// The saved games' bytes hold passwords: each copy is wiped once used.
struct Secretos {
    QByteArray viejo;
    QByteArray nuevo;
    // The destructor runs on every return, including the early false ones, so both copies are
    // wiped.
    ~Secretos() {
        plataforma::BorrarSecreto(viejo);
        plataforma::BorrarSecreto(nuevo);
    }
};

}  // namespace

bool AñadirGuardada(const RegGuardada& búfer, std::int16_t& último) {
    const Lista l = ListaGuardadas();
    std::optional<ListaLeída> leída = LeerLista(l);
    if (!leída) return false;
    // The bytes are moved into s before any check, so even a refused add wipes them.
    Secretos s{std::move(leída->bytes), {}};
    const std::int16_t c = leída->vivos;
    // A list already holding tope (32767) games takes no more.
    if (c == l.tope) return false;
    s.nuevo.reserve(static_cast<qsizetype>(c + 1) * l.ranura);
    for (int i = 1; i <= c; ++i) CopiarRanura(s.nuevo, s.viejo, l, i);
    AñadirRegistro(s.nuevo, búfer);
    const auto cuenta = static_cast<std::int16_t>(c + 1);
    if (!Cambiar({{l.archivo, s.nuevo, true}, {l.contador, FormaContador(cuenta)}})) return false;
    // último changes only after the commit succeeds.
    último = cuenta;
    return true;
}

bool QuitarGuardada(std::int16_t s, std::int16_t c) {
    const Lista l = ListaGuardadas();
    std::optional<ListaLeída> leída = LeerLista(l);
    if (!leída) return false;
    Secretos b{std::move(leída->bytes), {}};
    // The list changed since it was shown: the game chosen may not be the one there now.
    if (leída->vivos != c || s < 1 || s > c) return false;
    b.nuevo.reserve(static_cast<qsizetype>(c - 1) * l.ranura);
    for (int i = 1; i <= c; ++i) {
        if (i != s) CopiarRanura(b.nuevo, b.viejo, l, i);
    }
    return Cambiar({{l.archivo, b.nuevo, true},
                    {l.contador, FormaContador(static_cast<std::int16_t>(c - 1))}});
}

bool AñadirÚltimaArriba(RegÚltima& búfer, const RegÚltima& nueva, std::int16_t& UltPart) {
    const Lista l = ListaÚltimas();
    const std::optional<ListaLeída> leída = LeerLista(l);
    if (!leída) return false;
    UltPart = leída->vivos;
    QByteArray nuevo;
    AñadirRegistro(nuevo, nueva);
    // With ten games listed, the oldest leaves the list.
    for (int i = 1; i <= std::min<int>(UltPart, l.tope - 1); ++i)
        CopiarRanura(nuevo, leída->bytes, l, i);
    UltPart = static_cast<std::int16_t>(std::min<int>(UltPart + 1, l.tope));
    // UltPart and búfer are set before Cambiar, so they hold the new values even when it returns
    // false.
    búfer = nueva;
    return Cambiar({{l.archivo, nuevo}, {l.contador, FormaContador(UltPart)}});
}

bool ClasificarEnCuadro(const ArchivosDeModo& archivos, RegCuadro& R, const RegCuadro& lugar,
                        std::int16_t& N, std::int16_t& Posición, std::int16_t& puntosCua) {
    const Lista l = ListaCuadro(archivos);
    const std::optional<ListaLeída> leída = LeerLista(l);
    if (!leída) return false;
    N = leída->vivos;
    Posición = 0;
    const std::int32_t P = Número(lugar.puntos);
    // The scan runs from the last place upward until a score of at least P is found. For places
    // 900, 500, 300 and P=400, the scan stops at i=2 and the new place goes third; a tie puts the
    // new place after the equal one. If no score qualifies, Posición stays 0 and the new place
    // goes first.
    for (int i = N; i >= 1; --i) {
        LeerRegistro(R, leída->bytes, i);
        puntosCua = static_cast<std::int16_t>(Número(R.puntos));
        if (puntosCua >= P) {
            Posición = static_cast<std::int16_t>(i);
            break;
        }
    }
    // Posición can reach tope only on a full board whose tenth place scores at least P; then
    // nothing is written and true is returned, with N as read.
    if (Posición == l.tope) return true;
    // Places after the new one move down a slot; a tenth place leaves the board.
    QByteArray nuevo;
    for (int i = 1; i <= Posición; ++i) CopiarRanura(nuevo, leída->bytes, l, i);
    AñadirRegistro(nuevo, lugar);
    // For N=10 and Posición 4, slots 1..4, the new place, and slots 5..9 are written, which gives
    // 10 places.
    for (int i = Posición + 1; i <= std::min<int>(N, l.tope - 1); ++i)
        CopiarRanura(nuevo, leída->bytes, l, i);
    const auto cuenta = static_cast<std::int16_t>(std::min<int>(N + 1, l.tope));
    if (!Cambiar({{l.archivo, nuevo}, {l.contador, FormaContador(cuenta)}})) return false;
    N = cuenta;
    R = lugar;
    return true;
}

bool RestablecerCuadro(const ArchivosDeModo& archivos, RegCuadro& R) {
    const Lista l = ListaCuadro(archivos);
    const std::optional<ListaLeída> leída = LeerLista(l);
    if (!leída) return false;
    RegCuadro blanco;
    PonerTexto(blanco.puntos, {});
    PonerTexto(blanco.Nombre, {});
    PonerTexto(blanco.plenos, {});
    PonerTexto(blanco.Tiempo, {});
    PonerTexto(blanco.Fecha, {});
    QByteArray nuevo;
    for (int i = 1; i <= l.tope; ++i) AñadirRegistro(nuevo, blanco);
    // Bytes past the 10 blanked places (slots 11 and 12) are kept as they were; a shorter old file
    // adds nothing.
    nuevo.append(leída->bytes.mid(nuevo.size()));
    if (!Cambiar({{l.archivo, nuevo}, {l.contador, FormaContador(0)}})) return false;
    R = blanco;
    return true;
}

bool EscribirRanura(const QString& archivo, int k, const RegCuadro& r) {
    if (!AlDía(archivo)) return false;
    // tope is 0 here, but lugares makes Cabida cover all 12 slots.
    const Lista l = {archivo, {}, RegCuadro::Ranura, sizeof(RegCuadro), 0, true, false};
    const std::optional<QByteArray> leído = LeerDatos(archivo, Cabida(l));
    if (!leído) return false;
    const QByteArray& viejo = *leído;
    const auto enteros = static_cast<int>(RegistrosEnTamaño(viejo.size(), l.ranura, l.largo));
    QByteArray nuevo;
    if (enteros >= k) {
        // When slot k already lies inside the file, the whole file is kept and only slot k is
        // overwritten.
        nuevo = viejo;
    } else {
        // The file grows with zero bytes up to slot k; a slot cut short at its end is dropped,
        // so that nothing but zeros lies between the places and slot k.
        for (int i = 1; i <= enteros; ++i) CopiarRanura(nuevo, viejo, l, i);
        // For 3 whole slots and k=12, three slots are copied and zeros fill up to 12 slots, so
        // Vacío reads the gap as no place.
        nuevo.append(static_cast<qsizetype>(k) * l.ranura - nuevo.size(), '\0');
    }
    QByteArray ranura;
    AñadirRegistro(ranura, r);
    nuevo.replace(static_cast<qsizetype>(k - 1) * l.ranura, l.ranura, ranura);
    // Only the board file changes; its count file is left as it was.
    return Cambiar({{archivo, nuevo}});
}

}  // namespace registros
