#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "records/Registros.h"

namespace registros {

// The data files, by bare name in the current folder.
inline const QString kGuardar = QStringLiteral("Guardar.rnd");
inline const QString kUltimo = QStringLiteral("Ultimo.dat");
inline const QString kPart = QStringLiteral("Part.rnd");
inline const QString kUltPart = QStringLiteral("UltPart.dat");
inline const QString kVel = QStringLiteral("Vel.dat");

// The files and buffer of one mode's honour board. Mode 4's board "Ingl.rnd" is counted in
// "UltIng.dat".
struct ArchivosDeModo {
    QString tablero;
    QString contador;
    RegCuadro Búferes::*búfer;
};
// Modes 1-5; nothing for another value.
const ArchivosDeModo* ArchivosDelModo(int modo);

// Every data file of the player, record files and count files alike, and the probe.
const QStringList& ArchivosDeDatos();

// The seven count files the game needs from its first run, each holding 0 until used.
const std::array<QString, 7>& ContadoresIniciales();

// The mode's name: 1 "Castellano e inglés" ... 5 "Castellano o inglés"; nothing outside 1-5.
std::optional<QString> NombreDeModo(int modo);
// The time-limit text: 1 "1 minuto", 2-4 "n minutos", 60 "Indefinido"; nothing otherwise.
std::optional<QString> TextoDeTiempo(int tiempo);

}  // namespace registros
