/*
 * Compares a picture against its reference PNG. MatchesReference turns both into RGB32 and writes
 * the drawn copy to the output folder before loading the reference. It then checks that the sizes
 * agree, counts pixels that differ through Differences, and fails when the count passes the
 * allowed share. On that failure it also writes a red-on-grey picture of the differences.
 */
#include "ReferencePicture.h"

#include <QDir>
#include <QPainter>
#include <cstdlib>

namespace vistatest {

namespace {

constexpr int kChannelTolerance = 40;
constexpr double kDifferingShare = 1.0 / 50000.0;

// One channel is enough: red 200 against 241 differs, against 240 it does not.
bool Differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > kChannelTolerance ||
           std::abs(qGreen(a) - qGreen(b)) > kChannelTolerance ||
           std::abs(qBlue(a) - qBlue(b)) > kChannelTolerance;
}

// The reference faded to grey, with every differing pixel in red.
QImage Differences(const QImage& reference, const QImage& drawn, qsizetype& differing) {
    QImage out(drawn.size(), QImage::Format_RGB32);
    differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb r = reference.pixel(x, y);
            if (Differs(r, drawn.pixel(x, y))) {
                ++differing;
                out.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                // Maps grey 0..255 onto 160..255, so the red marks stand out against any faded
                // pixel.
                const int grey = 160 + qGray(r) * 95 / 255;
                out.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    }
    return out;
}

QString ReferencePath(const QString& name) {
    return QStringLiteral(TILUK_REFERENCES_DIR "/") + name + QStringLiteral(".png");
}

QString OutputPath(const QString& name) {
    QDir().mkpath(QStringLiteral(TILUK_PICTURES_OUT_DIR));
    return QStringLiteral(TILUK_PICTURES_OUT_DIR "/") + name + QStringLiteral(".png");
}

}  // namespace

::testing::AssertionResult MatchesReference(const QImage& picture, const QString& name) {
    const QImage drawn = picture.convertToFormat(QImage::Format_RGB32);
    // In this mode nothing is compared: the drawn picture simply becomes the reference.
    if (qEnvironmentVariableIntValue("TILUK_REGENERATE_REFERENCES") == 1) {
        if (!drawn.save(ReferencePath(name))) {
            return ::testing::AssertionFailure()
                   << "cannot write " << ReferencePath(name).toStdString();
        }
        return ::testing::AssertionSuccess()
               << "new reference " << ReferencePath(name).toStdString() << ": look at it";
    }
    const QString drawnPath = OutputPath(name);
    // Saved even on a match, so the latest drawing can always be opened.
    drawn.save(drawnPath);
    const QImage reference(ReferencePath(name));
    if (reference.isNull()) {
        return ::testing::AssertionFailure() << "no reference " << ReferencePath(name).toStdString()
                                             << "; drawn " << drawnPath.toStdString();
    }
    const QImage ref = reference.convertToFormat(QImage::Format_RGB32);
    // Needed before Differences, which reads the reference at every coordinate of the drawn
    // picture.
    if (ref.size() != drawn.size()) {
        return ::testing::AssertionFailure()
               << name.toStdString() << " is " << drawn.width() << "x" << drawn.height()
               << ", its reference " << ref.width() << "x" << ref.height() << "; drawn "
               << drawnPath.toStdString();
    }
    qsizetype differing = 0;
    const QImage diff = Differences(ref, drawn, differing);
    // Truncates: a 794 x 548 picture has 435112 pixels, which gives 8.7 and so 8 allowed.
    const qsizetype allowed = static_cast<qsizetype>(
        kDifferingShare * static_cast<double>(drawn.width()) * static_cast<double>(drawn.height()));
    if (differing > allowed) {
        const QString diffPath = OutputPath(name + QStringLiteral("-diff"));
        diff.save(diffPath);
        return ::testing::AssertionFailure()
               << name.toStdString() << ": " << differing << " pixels differ from the reference ("
               << allowed << " allowed); drawn " << drawnPath.toStdString() << ", differences "
               << diffPath.toStdString();
    }
    return ::testing::AssertionSuccess();
}

}  // namespace vistatest
