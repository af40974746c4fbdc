// The tunes' soundfont is looked for, not taken from one fixed place.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/sdl/SoundFont.h"

namespace {

using plataforma::FindSoundFont;

// Writes the bytes to the file; if the file cannot be opened, the fatal assertion fails the test
// and leaves only this helper, so the caller goes on.
void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(SoundFontTest, TheFirstReadableCandidateIsTaken) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString vacío = dir.filePath(QStringLiteral("vacio.sf2"));
    const QString bueno = dir.filePath(QStringLiteral("bueno.sf2"));
    const QString otro = dir.filePath(QStringLiteral("otro.sf2"));
    Write(vacío, {});
    Write(bueno, "RIFF");
    Write(otro, "RIFF");
    const QString falta = dir.filePath(QStringLiteral("falta.sf2"));
    // The missing file, the folder and the empty file are passed over, and bueno wins over the
    // equally good otro because it comes first.
    EXPECT_EQ(FindSoundFont({falta, dir.path(), vacío, bueno, otro}), bueno);
    // With nothing usable, or no candidates at all, the result is an empty string.
    EXPECT_EQ(FindSoundFont({falta, vacío}), QString());
    EXPECT_EQ(FindSoundFont({}), QString());
}

TEST(SoundFontTest, TheOnesNamedInTheEnvironmentComeFirstAndTheInstalledOneIsFound) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString propio = dir.filePath(QStringLiteral("propio.sf2"));
    Write(propio, "RIFF");
    // The variable holds two paths joined by ';': a missing one, then the real one.
    qputenv("SDL_SOUNDFONTS", (dir.filePath(QStringLiteral("falta.sf2")) + ';' + propio).toUtf8());
    const QStringList candidatos = plataforma::SoundFontCandidates();
    qunsetenv("SDL_SOUNDFONTS");
    // At least the two paths from the variable must be among the candidates.
    ASSERT_GE(candidatos.size(), 2);
    // The missing path is skipped, and propio is taken ahead of any installed soundfont further
    // down the list.
    EXPECT_EQ(FindSoundFont(candidatos), propio);
    // The game installs a small General MIDI soundfont; without it the tunes would be silent.
    EXPECT_FALSE(FindSoundFont(plataforma::SoundFontCandidates()).isEmpty());
}

}  // namespace
