#include "platform/services/TimeText.h"

namespace plataforma {

QString FechaTexto(const QDate& date) {
    return QStringLiteral("%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString HoraTexto(qint64 ms) {
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg((s / 3600) % 24, 2, 10, QChar('0'))
        .arg((s / 60) % 60, 2, 10, QChar('0'))
        .arg(s % 60, 2, 10, QChar('0'));
}

int DiaSemana(const QDate& date) {
    return date.dayOfWeek() % 7 + 1;
}

double SegundosDelDia(const QDateTime& t) {
    return t.time().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace plataforma
