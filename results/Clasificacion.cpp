#include <algorithm>

#include "game/Programa.h"
#include "records/ArchivoRegistros.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "results/Cuadros.h"
#include "results/frmFecha.h"

// Ranking a won game into its mode's honour board: below every place with as many tiluks or
// more, so among equal scores the older result ranks higher.

namespace resultados {

using registros::ArchivoRegistros;
using registros::RegCuadro;

void frmFecha::InsertarEnCuadro(const FilaCuadro& fila) {
    auto& t = p_.Tiluk;
    // These files are counted on; should they fail, the program still does not end abruptly.
    const auto falla = [&t] { t.ErrorDeArchivo(registros::OperaciónAtrapada::ClasificarCuadro); };
    RegCuadro& R = p_.Búferes.*(fila.archivos.búfer);
    const std::int16_t P = t.puntos;
    const auto leída =
        registros::LeerCuentaViva<RegCuadro>(fila.archivos.contador, fila.archivos.tablero);
    if (!leída) return falla();
    fila.cuenta = std::min(*leída, kPlazas);
    std::int16_t& N = fila.cuenta;
    if (N != 0) {
        ArchivoRegistros<RegCuadro> B(fila.archivos.tablero);
        if (!B.Abrir()) return falla();
        for (int i = N; i >= 1; --i) {
            if (!B.Leer(i, R)) return falla();
            puntosCua = static_cast<std::int16_t>(registros::Número(R.puntos));
            if (puntosCua >= P) {
                Posición = static_cast<std::int16_t>(i);
                break;
            }
        }
        if (Posición == kPlazas) return;
        for (int i = N; i >= Posición + 1; --i) {
            if (!B.Leer(i, R) || !B.Escribir(i + 1, R)) return falla();
        }
    }
    // The new place is written before the count that takes it in, so the count never names
    // a place that is not there.
    registros::PonerNúmero(R.puntos, P);
    registros::PonerTexto(R.Nombre, t.Nombre);
    registros::PonerNúmero(R.plenos, t.plenos);
    registros::PonerTexto(R.Tiempo, TiempoCua);
    registros::PonerTexto(R.Fecha, FechaCua);
    ArchivoRegistros<RegCuadro> B(fila.archivos.tablero);
    if (!B.Abrir() || !B.Escribir(Posición + 1, R)) return falla();
    B.Cerrar();
    if (N < kPlazas) ++N;
    if (!registros::EscribirContador(fila.archivos.contador, N)) return falla();
}

}  // namespace resultados
