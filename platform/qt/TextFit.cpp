#include "platform/qt/TextFit.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>
#include <limits>

namespace plataforma {

namespace {

constexpr int kNarrowest = 80;  // per cent of the font's own width
constexpr int kStep = 2;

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

QFont FittedFont(const QFont& font, const QString& text, const QSize& box) {
    if (TextFits(font, text, box)) return font;
    QFont narrower = font;
    for (int stretch = 100 - kStep; stretch >= kNarrowest; stretch -= kStep) {
        narrower.setStretch(stretch);
        if (TextFits(narrower, text, box)) return narrower;
    }
    return font;  // no narrower font helps: the text is too tall for its label
}

}  // namespace plataforma
