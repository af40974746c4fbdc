#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

namespace vistatest {

// A screen's picture against its reviewed reference, referencias/<name>.png. Two pictures match
// when they are the same size and at most one pixel in fifty thousand differs by more than 40 in
// a colour channel: antialiasing may move, a letter, a box or a colour may not. On a mismatch
// the picture drawn and a picture of the differences are written next to the build and their
// paths printed. With TILUK_REGENERATE_REFERENCES=1 in the environment the picture drawn
// becomes the reference, to be looked at before it is committed.
::testing::AssertionResult MatchesReference(const QImage& drawn, const QString& name);

}  // namespace vistatest
