/*
 * Turns model values into Qt ones: twips into rounded pixels, packed colours into opaque QColors,
 * alignments, font names and point sizes, and picture sources into pixmaps. The views call these
 * functions each time they copy a property onto a widget. ToQPixmap is the one that keeps results
 * between calls, through the process-wide QPixmapCache, and it does so only for files of the game
 * folder.
 */
#include "platform/qt/Conversions.h"

#include <QImageReader>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

#include "platform/model/CarpetaPrograma.h"
#include "platform/model/Twips.h"
#include "platform/qt/ArtAhead.h"

namespace plataforma {

int Pixels(int twips) {
    // Rounds to the nearest pixel, with halves going away from zero: at 15 twips a pixel, 22 twips
    // is 1.47 and gives 1, while 23 twips is 1.53 and gives 2.
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPorPixel));
}

QRect PixelRect(int left, int top, int width, int height) {
    const int x = Pixels(left);
    const int y = Pixels(top);
    // Width and height come from the rounded far edges, not from rounding the size itself. Left 7
    // and width 15 give x 0 (0.47 rounds down) and a far edge of Pixels(22) = 1, so the width is 1
    // pixel.
    return {x, y, Pixels(left + width) - x, Pixels(top + height) - y};
}

Qt::Alignment ToQtAlignment(Alignment a, Qt::Alignment vertical) {
    switch (a) {
        case Alignment::Right:
            return Qt::AlignRight | vertical;
        case Alignment::Center:
            return Qt::AlignHCenter | vertical;
        case Alignment::Left:
            break;
    }
    // Left, and any value outside the two cases above, aligns left.
    return Qt::AlignLeft | vertical;
}

QColor ToQColor(Color c) {
    // The top byte of the model colour is dropped and full alpha is put in its place, so
    // 0x00FF8000 gives an opaque red 255, green 128, blue 0.
    return QColor::fromRgb(0xFF000000U | (c & 0xFFFFFFU));
}

QString FontFamily(const QString& name) {
    if (name.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Sans");
    }
    if (name.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Mono");
    }
    if (name.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) {
        return QStringLiteral("Liberation Serif");
    }
    // Names are matched without regard to case; any other family is passed on unchanged.
    return name;
}

QFont ToQFont(const Font& font) {
    QFont f(FontFamily(font.Name));
    // 8 points gives 10.67 and so 11 pixels; a size that rounds to 0 or below is raised to 1,
    // because setPixelSize takes only positive sizes.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.Size * 4.0 / 3.0))));
    f.setBold(font.Bold);
    return f;
}

QPixmap ToQPixmap(const QString& source) {
    if (source.isEmpty()) return {};
    // A leading colon marks a Qt resource path.
    const bool art = source.startsWith(QLatin1Char(':'));
    QPixmap pm;
    // Folder files are looked up by their source string, so asking again for the same name returns
    // the kept pixmap without reading the disk.
    if (!art && QPixmapCache::find(source, &pm)) return pm;
    // Through a reader: QPixmap::load would keep every picture in the cache for good.
    std::optional<QImage> ahead = art ? TakeArtAhead(source) : std::nullopt;
    QImage image =
        ahead ? std::move(*ahead) : QImageReader(art ? source : RutaPrograma(source)).read();
    if (image.isNull()) return {};
    pm = QPixmap::fromImage(std::move(image));
    // Only folder files are inserted; the cache can still drop them when it runs past its size
    // limit.
    if (!art) QPixmapCache::insert(source, pm);
    return pm;
}

}  // namespace plataforma
