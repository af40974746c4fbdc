#pragma once

#include <QString>

namespace juego {

inline const QString TextoMensajeError = QStringLiteral(
    "Se ha producido un error. Posiblemente se deba a que el programa no ha sido correctamente "
    "instalado o a que se ha eliminado algún archivo. Desinstala el juego e instálalo de nuevo "
    "ejecutando el programa de instalación (tiluk.exe).");

// The letters of the on-screen keyboard by key: the consonants 1-22, then the vowels 23-27.
inline const QString TeclasDelTeclado = QStringLiteral("BCDFGHJKLMNÑPQRSTVWXYZAEIOU");

// The page behind the link button and the about screen's advert: the Spanish dictionary of
// the Real Academia Española, where players look up the words of the game.
inline const QString DireccionWeb = QStringLiteral("https://dle.rae.es/");

}  // namespace juego
