#include "platform/sdl/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>

#include "platform/model/CarpetaPrograma.h"
#include "platform/model/MMControl.h"
#include "platform/sdl/SoundFont.h"

namespace plataforma {

namespace {

bool IsTune(const QString& file) {
    return file.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive);
}

}  // namespace

SdlSound::SdlSound() {
    // SDL must leave SIGINT and SIGTERM alone, or Ctrl+C stops working.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    openDevice();
}

void SdlSound::openDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    initialised_ = true;
    // Without a device the subsystem stays up until the end: taking it down waits for its
    // device watcher, a tenth of a second of start-up for nothing.
    // Chunks of 2048 frames: the mixer's thread wakes 21 times a second rather than 43, and
    // a sound starts within 46 ms.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) return;
    // Set outright: Debian's build reads SDL_SOUNDFONTS only with SDL_FORCE_SOUNDFONTS=1.
    // Without any soundfont the tunes stay silent and the rest plays.
    const QByteArray font = QFile::encodeName(FindSoundFont(SoundFontCandidates()));
    if (!font.isEmpty()) Mix_SetSoundFonts(font.constData());
    open_ = true;
}

bool SdlSound::audible() {
    return open_;
}

SdlSound::~SdlSound() {
    shutdown();
}

void SdlSound::stop() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [control, e] : entries_) {
        if (e.chunk != nullptr) Mix_FreeChunk(e.chunk);
        e.chunk = nullptr;
    }
    entries_.clear();
    musicOwner_ = nullptr;
    music_.close();
    Mix_CloseAudio();
    open_ = false;
}

void SdlSound::shutdown() {
    stop();
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    initialised_ = false;
}

void SdlSound::command(MMControl& control, const QString& command) {
    if (!open_) return;
    Entry& e = entries_[&control];
    if (command.compare(QLatin1String("Open"), Qt::CaseInsensitive) == 0) {
        open(control, e);
    } else if (command.compare(QLatin1String("Play"), Qt::CaseInsensitive) == 0) {
        play(e);
    } else if (command.compare(QLatin1String("Prev"), Qt::CaseInsensitive) == 0) {
        rewind(e);
    } else if (command.compare(QLatin1String("Pause"), Qt::CaseInsensitive) == 0 ||
               command.compare(QLatin1String("Stop"), Qt::CaseInsensitive) == 0) {
        pause(e);
    } else if (command.compare(QLatin1String("Close"), Qt::CaseInsensitive) == 0) {
        close(e);
    }
}

void SdlSound::open(MMControl& control, Entry& e) {
    // The same file again keeps what is loaded: the key click opens before every click.
    if ((e.chunk != nullptr || e.music != nullptr) && e.file == control.FileName) return;
    close(e);
    e.file = control.FileName;
    const QString file = RutaPrograma(control.FileName);
    if (file.isEmpty()) return;
    if (IsTune(control.FileName)) {
        e.music = music_.load(file);
    } else {
        e.chunk = Mix_LoadWAV(QFile::encodeName(file).constData());
        if (e.chunk != nullptr && e.channel < 0) {
            e.channel = channels_++;
            Mix_AllocateChannels(channels_);
        }
    }
    e.paused = false;
    e.rewound = true;
}

void SdlSound::play(Entry& e) {
    if (e.chunk != nullptr) {
        if (e.paused && !e.rewound) {
            Mix_Resume(e.channel);
        } else {
            Mix_PlayChannel(e.channel, e.chunk, 0);
        }
    } else if (e.music != nullptr) {
        if (e.paused && !e.rewound && musicOwner_ == &e) {
            music_.resume();
        } else {
            music_.halt();
            if (music_.play(*e.music)) musicOwner_ = &e;
        }
    }
    e.paused = false;
    e.rewound = false;
}

void SdlSound::pause(Entry& e) {
    if (e.chunk != nullptr && Mix_Playing(e.channel)) {
        Mix_Pause(e.channel);
        e.paused = true;
    } else if (e.music != nullptr && musicOwner_ == &e && music_.playing()) {
        music_.pause();
        e.paused = true;
    }
}

void SdlSound::rewind(Entry& e) {
    // What plays goes on: "Open, Play, Prev" is how every sound is started. A paused sound
    // is stopped, so that the next "Play" starts it afresh.
    if (e.paused) {
        if (e.chunk != nullptr) Mix_HaltChannel(e.channel);
        if (e.music != nullptr && musicOwner_ == &e) music_.halt();
        e.paused = false;
    }
    e.rewound = true;
}

void SdlSound::close(Entry& e) {
    if (e.chunk != nullptr) {
        Mix_HaltChannel(e.channel);
        Mix_FreeChunk(e.chunk);
        e.chunk = nullptr;
    }
    if (e.music != nullptr) {
        if (musicOwner_ == &e) {
            music_.halt();
            musicOwner_ = nullptr;
        }
        e.music.reset();
    }
    e.file.clear();
    e.paused = false;
    e.rewound = true;
}

bool SdlSound::playing(const MMControl& control) {
    auto it = entries_.find(&control);
    if (it == entries_.end() || !open_) return false;
    const Entry& e = it->second;
    if (e.chunk != nullptr) return Mix_Playing(e.channel) != 0 && !e.paused;
    return e.music != nullptr && musicOwner_ == &e && music_.playing() && !e.paused;
}

}  // namespace plataforma
