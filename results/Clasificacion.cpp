#include "records/Campos.h"
#include "records/Listas.h"
#include "results/Cuadros.h"
#include "results/Programa.h"
#include "results/frmFecha.h"

// Ranking a won game into its mode's honour board: below every place with as many tiluks or
// more, so among equal scores the older result ranks higher.

namespace resultados {

void frmFecha::InsertarEnCuadro(const FilaCuadro& fila) {
    auto& t = p_.Tiluk;
    registros::RegCuadro lugar;
    registros::PonerNúmero(lugar.puntos, t.puntos);
    registros::PonerTexto(lugar.Nombre, t.Nombre);
    registros::PonerNúmero(lugar.plenos, t.plenos);
    registros::PonerTexto(lugar.Tiempo, TiempoCua);
    registros::PonerTexto(lugar.Fecha, FechaCua);
    // These files are counted on; should they fail, the program still does not end abruptly.
    if (!registros::ClasificarEnCuadro(fila.archivos, fila.archivos.Búfer(p_.Búferes), lugar,
                                       fila.cuenta, Posición, puntosCua))
        t.ErrorDeArchivo(registros::OperaciónAtrapada::ClasificarCuadro);
}

}  // namespace resultados
