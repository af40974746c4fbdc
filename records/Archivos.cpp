/*
 * Both lists are built once, on first use, from the fixed names and the entries of Modos().
 */
#include "records/Archivos.h"

#include "records/Modos.h"

namespace registros {

const std::array<QString, 7>& ContadoresIniciales() {
    // Reads Modos()[0] to [4], so at least five modes are needed.
    static const std::array<QString, 7> kContadores = {
        kUltimo,
        Modos()[0].archivos.contador,
        Modos()[1].archivos.contador,
        Modos()[2].archivos.contador,
        Modos()[3].archivos.contador,
        Modos()[4].archivos.contador,
        kUltPart,
    };
    return kContadores;
}

const QStringList& ArchivosDeDatos() {
    static const QStringList kDatos = [] {
        // The order is the three record files, the seven count files, then each mode's board file.
        QStringList datos{kGuardar, kPart, kVel};
        for (const QString& contador : ContadoresIniciales()) datos << contador;
        for (const Modo& modo : Modos()) datos << modo.archivos.tablero;
        return datos;
    }();
    return kDatos;
}

}  // namespace registros
