#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/services/Services.h"
#include "platform/services/SoundBeforeReady.h"

namespace plataforma {

// A sound service once open, with its way to stop; freed when destroyed.
class OpenSound {
  public:
    virtual ~OpenSound() = default;
    virtual Sound& sound() = 0;
    // Stops every sound and closes the audio device; later commands are silent.
    virtual void stop() = 0;
};

// The program's sound, which never makes the game wait. The sound module is loaded and the
// audio device opened on a side thread when the game first sounds: the sound libraries (SDL,
// its mixer, FluidSynth and all they bring) cost the windows nothing, no mixer thread runs
// before a sound is wanted, and a sound server that hangs holds up nothing but that thread. Until
// the sound is ready the game plays silently and goes on; then the tune that should be playing
// starts (see SoundBeforeReady). Without the module, or with one that does not load, everything
// goes on in silence.
class LoadedSound : public Sound {
  public:
    // Opens the sound on the side thread; may take long, or give nothing.
    using Opener = std::function<std::unique_ptr<OpenSound>()>;

    // The module, and the sounds and tunes it plays, lie in the program's folder.
    explicit LoadedSound(const QString& programFolder);
    explicit LoadedSound(Opener opener);
    LoadedSound(const LoadedSound&) = delete;
    LoadedSound& operator=(const LoadedSound&) = delete;
    ~LoadedSound() override;

    // Starts opening the sound on a side thread; the first command does it too. Loading the
    // module takes the dynamic loader's lock for a while, which would hold up any thread the
    // first window starts: never call it before that window is up.
    void begin();
    // Never waits.
    void command(MMControl& control, const QString& command) override;
    // Stops every sound and closes the audio device; later commands are silent. Never waits:
    // a sound still opening is stopped as soon as it is open.
    void stop();
    // Whether the sound opened; waits until it has (for tests).
    bool loaded();

  private:
    // What the side thread hands over; it outlives this object if the thread never returns.
    struct Opening {
        std::mutex mutex;
        std::unique_ptr<OpenSound> sound;
        bool done = false;
        bool abandoned = false;
    };
    // Takes the open sound over on the game's thread.
    void arrived();

    Opener opener_;
    std::shared_ptr<Opening> opening_ = std::make_shared<Opening>();
    std::thread thread_;
    QObject receiver_;  // the game's thread's end of the hand-over
    bool begun_ = false;
    bool arrived_ = false;
    bool stopped_ = false;
    std::unique_ptr<OpenSound> sound_;
    SoundBeforeReady before_;
};

}  // namespace plataforma
