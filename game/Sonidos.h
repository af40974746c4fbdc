#pragma once

#include <QString>

#include "platform/model/MMControl.h"

namespace juego {

// Plays a sound the way every sound of the game is played: the file name first, then
// "Open", "Play" and "Prev". Whether sound is on is the caller's test.
inline void Reproducir(plataforma::MMControl& control, const QString& archivo) {
    control.FileName = archivo;
    control.Command = QStringLiteral("Open");
    control.Command = QStringLiteral("Play");
    control.Command = QStringLiteral("Prev");
}

}  // namespace juego
