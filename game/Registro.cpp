#include "game/Juego.h"
#include "game/Tiluk.h"
#include "platform/services/Services.h"
#include "platform/services/TimeText.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Listas.h"
#include "records/Modos.h"

// The record of finished games in "Part.rnd" and the write test at word 8.

namespace juego {

void Tiluk::GuardarÚltima() {
    if (NúmPalabra < 6) return;
    FechaTexto = plataforma::FechaTexto(servicios.clock.now().date());
    if (const auto texto = registros::TextoDeTiempo(Tiempo)) TiempoTexto = *texto;
    registros::RegÚltima nueva;
    if (NúmPalabra == 31)
        registros::PonerTexto(nueva.Palabra, QStringLiteral("FINAL"));
    else
        registros::PonerNúmero(nueva.Palabra, NúmPalabra);
    registros::PonerTexto(nueva.Nombre, Nombre);
    registros::PonerNúmero(nueva.puntos, puntos);
    registros::PonerNúmero(nueva.plenos, plenos);
    registros::PonerNúmero(nueva.Modo, Modo);
    registros::PonerTexto(nueva.Tiempo, TiempoTexto);
    registros::PonerTexto(nueva.Fecha, FechaTexto);
    if (!registros::AñadirÚltimaArriba(p_.Búferes.ÚltimaPartida, nueva, UltPart))
        return ErrorDeArchivo(registros::OperaciónAtrapada::GuardarÚltima);
}

// The write test writes its buffer, as it stands, into record 12 of mode 2's board: past the
// ten places, where no board reads.
constexpr int kModoDePrueba = 2;
constexpr int kRanuraDePrueba = 12;

void Tiluk::ComprobarEscritura() {
    const registros::ArchivosDeModo& a = *registros::ArchivosDelModo(kModoDePrueba);
    if (!registros::EscribirRanura(a.tablero, kRanuraDePrueba, a.Búfer(p_.Búferes)))
        return ErrorDeArchivo(registros::OperaciónAtrapada::ComprobarEscritura);
}

}  // namespace juego
