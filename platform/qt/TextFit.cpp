#include "platform/qt/TextFit.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <functional>
#include <limits>

namespace plataforma {

namespace {

constexpr int kNarrowest = 80;  // per cent of the font's own width
constexpr int kStep = 2;

// The first font, narrower and then smaller, with which the text fits; the font as it is
// when none does.
QFont Fitted(const QFont& font, const std::function<bool(const QFont&)>& fits) {
    if (fits(font)) return font;
    QFont fitted = font;
    for (int stretch = 100 - kStep; stretch >= kNarrowest; stretch -= kStep) {
        fitted.setStretch(stretch);
        if (fits(fitted)) return fitted;
    }
    const int size = font.pixelSize();
    for (int smaller = size - 1; smaller > 0 && 2 * smaller >= size; --smaller) {
        fitted.setPixelSize(smaller);
        if (fits(fitted)) return fitted;
    }
    return font;
}

}  // namespace

QString LabelText(const QString& caption) {
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1String(" + "), QStringLiteral("\u00A0+\u00A0"));
    return text;
}

bool TextFits(const QFont& font, const QString& text, const QSize& box) {
    if (text.isEmpty()) return true;
    const QFontMetrics m(font);
    const QRect room(0, 0, box.width(), std::numeric_limits<int>::max() / 2);
    const QRect used = m.boundingRect(room, Qt::TextWordWrap, text);
    if (used.width() > box.width()) return false;
    // The letters must stand whole, not the font's empty room below the last line.
    const int lines = std::max(1, (used.height() + m.leading()) / m.lineSpacing());
    const int descent = std::max(0, m.tightBoundingRect(text).bottom() + 1);
    return (lines - 1) * m.lineSpacing() + m.ascent() + descent <= box.height();
}

bool LineFits(const QFont& font, const QString& text, int width) {
    if (text.isEmpty()) return true;
    return QFontMetrics(font).horizontalAdvance(text) + 1 <= width;
}

QFont FittedFont(const QFont& font, const QString& text, const QSize& box) {
    return Fitted(font, [&](const QFont& f) { return TextFits(f, text, box); });
}

QFont FittedLineFont(const QFont& font, const QString& text, int width) {
    return Fitted(font, [&](const QFont& f) { return LineFits(f, text, width); });
}

}  // namespace plataforma
