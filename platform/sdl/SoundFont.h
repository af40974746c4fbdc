#pragma once

#include <QString>
#include <QStringList>

namespace plataforma {

// The places a General MIDI soundfont may be, best first: the files named in SDL_SOUNDFONTS
// (separated by ';' as SDL_mixer reads them), the small one the game installs (the large ones
// cost a hundred megabytes of memory), the desktop's default, then any in the usual folders.
QStringList SoundFontCandidates();

// The first candidate that is a readable file; empty when none is.
QString FindSoundFont(const QStringList& candidates);

}  // namespace plataforma
