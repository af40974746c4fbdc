#include "records/Archivos.h"

namespace registros {

const ArchivosDeModo* ArchivosDelModo(int modo) {
    static const ArchivosDeModo kModos[5] = {
        {QStringLiteral("CeI.rnd"), QStringLiteral("UltCeI.dat"), &Búferes::CuadroCeI},
        {QStringLiteral("IyC.rnd"), QStringLiteral("UltIyC.dat"), &Búferes::CuadroIyC},
        {QStringLiteral("Cas.rnd"), QStringLiteral("UltCas.dat"), &Búferes::CuadroCas},
        {QStringLiteral("Ingl.rnd"), QStringLiteral("UltIng.dat"), &Búferes::CuadroIng},
        {QStringLiteral("CoI.rnd"), QStringLiteral("UltCoI.dat"), &Búferes::CuadroCoI},
    };
    return modo >= 1 && modo <= 5 ? &kModos[modo - 1] : nullptr;
}

const std::array<QString, 7>& ContadoresIniciales() {
    static const std::array<QString, 7> kContadores = {
        kUltimo,
        QStringLiteral("UltCeI.dat"),
        QStringLiteral("UltIyC.dat"),
        QStringLiteral("UltCas.dat"),
        QStringLiteral("UltIng.dat"),
        QStringLiteral("UltCoI.dat"),
        kUltPart,
    };
    return kContadores;
}

const QStringList& ArchivosDeDatos() {
    static const QStringList kDatos = [] {
        QStringList datos{kGuardar, kPart, kVel};
        for (const QString& contador : ContadoresIniciales()) datos << contador;
        for (int modo = 1; modo <= 5; ++modo) datos << ArchivosDelModo(modo)->tablero;
        return datos;
    }();
    return kDatos;
}

std::optional<QString> NombreDeModo(int modo) {
    switch (modo) {
        case 1:
            return QStringLiteral("Castellano e inglés");
        case 2:
            return QStringLiteral("Inglés y castellano");
        case 3:
            return QStringLiteral("Castellano");
        case 4:
            return QStringLiteral("Inglés");
        case 5:
            return QStringLiteral("Castellano o inglés");
        default:
            return std::nullopt;
    }
}

std::optional<QString> TextoDeTiempo(int tiempo) {
    switch (tiempo) {
        case 1:
            return QStringLiteral("1 minuto");
        case 2:
            return QStringLiteral("2 minutos");
        case 3:
            return QStringLiteral("3 minutos");
        case 4:
            return QStringLiteral("4 minutos");
        case 60:
            return QStringLiteral("Indefinido");
        default:
            return std::nullopt;
    }
}

}  // namespace registros
