#pragma once

#include <QColor>

namespace plataforma {

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white), by their
// relative luminance.
double Contrast(const QColor& a, const QColor& b);

// The grey a disabled control writes its text in on `background`: the middle grey where it
// reads well enough, else the nearest grey, lighter on a dark ground and darker on a light
// one, that stands out from it by at least 4.5 to 1. Greyed, but always readable.
QColor DisabledText(const QColor& background);

}  // namespace plataforma
