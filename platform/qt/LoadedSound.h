#pragma once

#include <QString>
#include <thread>

#include "platform/services/Services.h"
#include "platform/services/SoundModule.h"

namespace plataforma {

// The sound service of the sound module, loaded on a side thread once begin() is called: the
// sound libraries (SDL, its mixer, FluidSynth and all they bring) then cost the first window
// nothing. Commands wait until the module is in (and load it themselves if nobody began).
// Without the module, or with one that does not load, everything goes on in silence.
class LoadedSound : public Sound {
  public:
    // The module, and the sounds and tunes it plays, lie in the program's folder.
    explicit LoadedSound(QString programFolder);
    LoadedSound(const LoadedSound&) = delete;
    LoadedSound& operator=(const LoadedSound&) = delete;
    ~LoadedSound() override;

    // Starts loading the module on a side thread. Loading takes the dynamic loader's lock for
    // a while, which would hold up any thread the first window starts: call it once that
    // window is up.
    void begin();
    void command(MMControl& control, const QString& command) override;
    // Stops every sound and closes the audio device; later commands are silent.
    void stop();
    // Whether the module gave a sound service.
    bool loaded();

  private:
    void load();
    void ready();

    QString folder_;
    bool begun_ = false;
    std::thread loading_;
    Sound* sound_ = nullptr;
    modulo_sonido::Parar stop_ = nullptr;
    modulo_sonido::Cerrar close_ = nullptr;
};

}  // namespace plataforma
