/*
 * Turns dates and millisecond spans into text, and gives the weekday and the seed value.
 */
#include "platform/services/TimeText.h"

#include <algorithm>

namespace plataforma {

QString FechaTexto(const QDate& date) {
    return QStringLiteral("%1-%2-%3").arg(date.day()).arg(date.month()).arg(date.year());
}

QString HoraTexto(qint64 ms) {
    // Written digit by digit: the word clock asks for it ten times a second.
    const qint64 s = std::max<qint64>(ms, 0) / 1000;
    const int campos[] = {static_cast<int>((s / 3600) % 24), static_cast<int>((s / 60) % 60),
                          static_cast<int>(s % 60)};
    // Eight colons are overwritten two digits a field, stepping three places. For example, 3725000
    // ms gives 01:02:05.
    QString texto(8, u':');
    QChar* c = texto.data();
    for (int campo : campos) {
        c[0] = QChar(u'0' + campo / 10);
        c[1] = QChar(u'0' + campo % 10);
        c += 3;
    }
    return texto;
}

int DiaSemana(const QDate& date) {
    // Qt counts Monday 1 to Sunday 7, so % 7 + 1 makes Sunday 1.
    return date.dayOfWeek() % 7 + 1;
}

double SegundosDelDia(const QDateTime& t) {
    return t.time().msecsSinceStartOfDay() / 1000.0;
}

}  // namespace plataforma
