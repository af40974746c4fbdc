#include "records/Listas.h"

#include <QFile>
#include <algorithm>
#include <cstring>

#include "records/ArchivoRegistros.h"
#include "records/Archivos.h"
#include "records/Contadores.h"
#include "records/Disco.h"

namespace registros {

bool AñadirGuardada(const RegGuardada& búfer, std::int16_t último) {
    ArchivoRegistros<RegGuardada> archivo(kGuardar, true);
    if (!archivo.Abrir() || !archivo.Escribir(último, búfer)) return false;
    archivo.Cerrar();
    return EscribirContador(kUltimo, último);
}

bool QuitarGuardada(RegGuardada& búfer, std::int16_t s, std::int16_t c) {
    if (s < c) {
        // The moves are made on a copy of the file that then replaces it whole: a failure
        // or a crash leaves either the old list or the new one, never a half-moved one.
        QFile f(kGuardar);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const QByteArray antes = f.readAll();
        f.close();
        constexpr int kRanura = RegGuardada::Ranura;
        constexpr int kLargo = sizeof(RegGuardada);
        if (RegistrosEnTamaño(antes.size(), kRanura, kLargo) < c) return false;
        QByteArray después = antes;
        for (int i = s + 1; i <= c; ++i) {
            std::memcpy(&búfer, antes.constData() + static_cast<qsizetype>(i - 1) * kRanura,
                        kLargo);
            std::memcpy(después.data() + static_cast<qsizetype>(i - 2) * kRanura, &búfer, kLargo);
        }
        if (!DiscoEnUso().Reemplazar(kGuardar, después, true)) return false;
        if (!EscribirContador(kUltimo, static_cast<std::int16_t>(c - 1))) {
            // The count still names the old list: the old list comes back with it.
            DiscoEnUso().Reemplazar(kGuardar, antes, true);
            return false;
        }
        return true;
    }
    return EscribirContador(kUltimo, static_cast<std::int16_t>(c - 1));
}

bool AñadirÚltimaArriba(RegÚltima& búfer, const RegÚltima& nueva, std::int16_t& UltPart) {
    const auto cuenta = LeerCuentaViva<RegÚltima>(kUltPart, kPart);
    if (!cuenta) return false;
    // The list keeps ten games; whatever lies beyond is never listed.
    UltPart = std::min<std::int16_t>(*cuenta, 10);
    if (UltPart != 0) {
        ArchivoRegistros<RegÚltima> archivo(kPart);
        if (!archivo.Abrir()) return false;
        for (int i = UltPart; i >= 1; --i) {
            if (!archivo.Leer(i, búfer) || !archivo.Escribir(i + 1, búfer)) return false;
        }
        archivo.Cerrar();
    }
    if (UltPart < 10) ++UltPart;
    if (!EscribirContador(kUltPart, UltPart)) return false;
    ArchivoRegistros<RegÚltima> archivo(kPart);
    if (!archivo.Abrir()) return false;
    búfer = nueva;
    return archivo.Escribir(1, búfer);
}

}  // namespace registros
