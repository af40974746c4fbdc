/*
 * Builds an ordered list of soundfont paths and returns the first usable one. SoundFontCandidates
 * puts the environment's list first, then four fixed paths, then every .sf2 and .sf3 file in four
 * folders, so a path may appear twice. FindSoundFont walks that order and stops at the first hit.
 */
#include "platform/sdl/SoundFont.h"

#include <QDir>
#include <QFileInfo>

namespace plataforma {

QStringList SoundFontCandidates() {
    QStringList candidates =
        qEnvironmentVariable("SDL_SOUNDFONTS").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    candidates << QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")
               << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")
               << QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3")
               << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
    for (const QString& folder :
         {QStringLiteral("/usr/share/sounds/sf2"), QStringLiteral("/usr/share/sounds/sf3"),
          QStringLiteral("/usr/share/soundfonts"), QStringLiteral("/usr/local/share/soundfonts")}) {
        const QDir dir(folder);
        // Files are sorted by name within each folder. A missing folder lists nothing.
        for (const QString& name : dir.entryList({QStringLiteral("*.sf2"), QStringLiteral("*.sf3")},
                                                 QDir::Files, QDir::Name)) {
            candidates << dir.filePath(name);
        }
    }
    return candidates;
}

QString FindSoundFont(const QStringList& candidates) {
    for (const QString& path : candidates) {
        const QFileInfo file(path);
        // A zero-byte file is passed over. The result is absolute even for a relative candidate.
        if (file.isFile() && file.isReadable() && file.size() > 0) return file.absoluteFilePath();
    }
    return {};
}

}  // namespace plataforma
