#pragma once

#include <QDateTime>
#include <QString>

namespace plataforma {

// The date as "d-m-yyyy".
QString FechaTexto(const QDate& date);
// A span of milliseconds as "hh:mm:ss" (hours wrap at 24).
QString HoraTexto(qint64 ms);
// Weekday with 1 = Sunday .. 7 = Saturday.
int DiaSemana(const QDate& date);
// Seconds since midnight with their fraction: the value that reseeds the generator.
double SegundosDelDia(const QDateTime& t);

}  // namespace plataforma
