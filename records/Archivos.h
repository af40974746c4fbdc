#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace registros {

// The data files, by bare name in the current folder.
inline const QString kGuardar = QStringLiteral("Guardar.rnd");
inline const QString kUltimo = QStringLiteral("Ultimo.dat");
inline const QString kPart = QStringLiteral("Part.rnd");
inline const QString kUltPart = QStringLiteral("UltPart.dat");
inline const QString kVel = QStringLiteral("Vel.dat");

// Every data file of the player, record files and count files alike, and the probe.
const QStringList& ArchivosDeDatos();

// The seven count files the game needs from its first run, each holding 0 until used.
const std::array<QString, 7>& ContadoresIniciales();

}  // namespace registros
