#pragma once

#include <QByteArray>
#include <QString>

namespace plataforma {

// The data files and key codes use Windows-1252, one byte a character.

// The Windows-1252 code of c, or -1 when the code page cannot hold it.
int CodigoAnsi(QChar c);
// The character of a Windows-1252 code (0-255); a null character for the five unused codes.
QChar CaracterAnsi(int code);
// A printable character that Windows-1252 can hold: the only kind a text box accepts.
bool EsAnsi(QChar c);

QByteArray AAnsi(const QString& text);  // characters outside the code page become '?'
QString DeAnsi(const QByteArray& bytes);

}  // namespace plataforma
