#pragma once

#include <QByteArray>
#include <QString>

#include "records/Campos.h"
#include "records/Registros.h"

namespace prueba {

// A record as its file holds it, byte for byte.
template <class R>
QByteArray Bytes(const R& r) {
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof(R));
}

// A saved game as the save dialog writes it: every field filled, each open to change. The
// defaults are a sound game of mode 1 at word 5, whose Spanish word is at position 22.
struct Guardada {
    int palabra = 5, modo = 1, alter = 0, tiempo = 60, puntos = 40, plenos = 2, comodines = 3;
    QString nombre = QStringLiteral("Ana");
    QString fecha = QStringLiteral("1-2-2026");
    QString clave = QStringLiteral("clave");
    int aleator = 22, alea = 0;

    registros::RegGuardada Registro() const {
        using namespace registros;
        RegGuardada r;
        PonerNúmero(r.NúmPalabra, palabra);
        PonerNúmero(r.Modo, modo);
        PonerNúmero(r.Alter, alter);
        PonerNúmero(r.Tiempo, tiempo);
        PonerNúmero(r.puntos, puntos);
        PonerNúmero(r.plenos, plenos);
        PonerBytes(r.comodines, CampoComodines(comodines));
        PonerTexto(r.Nombre, nombre);
        PonerTexto(r.Fecha, fecha);
        PonerTexto(r.Contraseña, clave);
        PonerNúmero(r.Aleator, aleator);
        PonerNúmero(r.Alea, alea);
        return r;
    }
    // The record in its slot of "Guardar.rnd", closed by its blank.
    QByteArray Ranura() const { return Bytes(Registro()) + ' '; }
};

}  // namespace prueba
