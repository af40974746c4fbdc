#pragma once

#include <QString>

namespace juego {

inline const QString TextoMensajeError = QStringLiteral(
    "Se ha producido un error. Posiblemente se deba a que el programa no ha sido correctamente "
    "instalado o a que se ha eliminado algún archivo. Desinstala el juego e instálalo de nuevo "
    "ejecutando el programa de instalación (tiluk.exe).");

// The letters of the on-screen keyboard by key: the consonants 1-22, then the vowels 23-27.
inline const QString TeclasDelTeclado = QStringLiteral("BCDFGHJKLMNÑPQRSTVWXYZAEIOU");

// The maker's web page, behind the link button.
inline const QString DireccionWeb = QStringLiteral("www.juegodetiluk.es");

}  // namespace juego
