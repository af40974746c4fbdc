// Art decoded ahead is handed over once, exactly as a reader gives it; a picture that cannot be
// read comes over as no picture, and one never asked for is left to the ordinary reader.

#include <gtest/gtest.h>

#include <QImage>

#include "ViewTestSupport.h"
#include "platform/qt/ArtAhead.h"

namespace {

TEST(ArtAheadTest, HandsEachPictureOverOnceAsDecoded) {
    prueba::CarpetaNueva folder;
    QImage cuadro(40, 30, QImage::Format_RGB32);
    cuadro.fill(QColor(200, 30, 40));
    const QString png = folder.path() + QStringLiteral("/cuadro.png");
    ASSERT_TRUE(cuadro.save(png));
    const QString falta = folder.path() + QStringLiteral("/falta.png");

    plataforma::DecodeArtAhead({png, falta});

    const std::optional<QImage> taken = plataforma::TakeArtAhead(png);
    ASSERT_TRUE(taken.has_value());
    EXPECT_EQ(taken->convertToFormat(QImage::Format_RGB32), cuadro);
    EXPECT_FALSE(plataforma::TakeArtAhead(png).has_value()) << "handed over twice";

    const std::optional<QImage> missing = plataforma::TakeArtAhead(falta);
    ASSERT_TRUE(missing.has_value());
    EXPECT_TRUE(missing->isNull());

    EXPECT_FALSE(plataforma::TakeArtAhead(folder.path() + QStringLiteral("/otro.png")).has_value());
}

}  // namespace
