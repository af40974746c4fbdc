/*
 * Measures the contrast between two colours by their relative luminance, and searches for a grey
 * that is readable on a given background. DisabledText calls Contrast, which calls Luminance,
 * which calls Linear for each channel.
 */
#include "platform/qt/DisabledText.h"

#include <algorithm>
#include <cmath>

namespace plataforma {

namespace {

constexpr double kReadable = 4.5;
constexpr int kMiddleGrey = 0x80;

double Linear(int channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB gamma: very small channel values are already linear, and the rest follow the
    // 2.4 power curve.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
    return 0.2126 * Linear(c.red()) + 0.7152 * Linear(c.green()) + 0.0722 * Linear(c.blue());
}

}  // namespace

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor DisabledText(const QColor& background) {
    const bool darkGround =
        Luminance(background) < Luminance(QColor(kMiddleGrey, kMiddleGrey, kMiddleGrey));
    const int step = darkGround ? 1 : -1;
    int grey = kMiddleGrey;
    // Moves one grey level at a time away from 0x80, and stops at 0 or 255 at the latest.
    while (grey > 0 && grey < 255 && Contrast(QColor(grey, grey, grey), background) < kReadable)
        grey += step;
    return {grey, grey, grey};
}

}  // namespace plataforma
