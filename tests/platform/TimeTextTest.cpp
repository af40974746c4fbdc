/*
 * Checks that HoraTexto turns a millisecond count into two-digit hours, minutes and seconds,
 * dropping leftover milliseconds, showing negative counts as zero and wrapping hours past a day:
 * 90'061'000 ms is 25 h 1 min 1 s and reads "01:01:01".
 */
#include <gtest/gtest.h>

#include "platform/services/TimeText.h"

namespace {

TEST(TimeTextTest, TheWordClockReadsHoursMinutesAndSecondsInTwoDigits) {
    const struct {
        qint64 ms;
        const char* texto;
    } casos[] = {
        {0, "00:00:00"},         {999, "00:00:00"},        {65'000, "00:01:05"},
        {3'599'999, "00:59:59"}, {36'000'000, "10:00:00"}, {90'061'000, "01:01:01"},
        {-500, "00:00:00"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(plataforma::HoraTexto(c.ms), QString::fromLatin1(c.texto));
    }
}

}  // namespace
