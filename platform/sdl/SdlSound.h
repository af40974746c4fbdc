#pragma once

#include <QString>
#include <memory>
#include <unordered_map>

#include "platform/sdl/MidiMusic.h"
#include "platform/services/Services.h"

struct Mix_Chunk;

namespace plataforma {

// The multimedia controls on SDL2_mixer. Each control is one entry: "Open" loads its file
// from the program's folder (a wave as a chunk on the control's own channel, a .mid tune as
// mixer music rendered by FluidSynth with the General MIDI soundfont found on the system), "Play"
// plays it from the start (or goes on after a "Pause"), "Prev" rewinds without cutting what plays,
// "Pause" stops, "Close" stops and frees. Without an audio device, or with a missing or bad
// file, everything goes on in silence.
class SdlSound : public Sound {
  public:
    // Opens the audio device. Finding it can take a while, or hang in a sound server: the
    // program opens it on a side thread, away from its windows.
    SdlSound();
    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;
    ~SdlSound() override;

    void command(MMControl& control, const QString& command) override;

    // Stops every sound and closes the audio device; later commands are silent.
    void stop();
    // As stop, and takes SDL's audio down too (a new SdlSound may then pick another driver).
    void shutdown();
    // Whether an audio device is open.
    bool audible();
    // Whether the control's sound or tune is playing now (for tests).
    bool playing(const MMControl& control);

  private:
    struct Entry {
        QString file;
        Mix_Chunk* chunk = nullptr;
        std::unique_ptr<MidiMusic::Tune> music;
        int channel = -1;
        bool paused = false;
        bool rewound = true;
    };
    void openDevice();
    void open(MMControl& control, Entry& e);
    void play(Entry& e);
    void pause(Entry& e);
    void rewind(Entry& e);
    void close(Entry& e);

    bool initialised_ = false;
    bool open_ = false;
    int channels_ = 0;
    MidiMusic music_;
    const Entry* musicOwner_ = nullptr;  // whose tune the synthesiser holds
    std::unordered_map<const MMControl*, Entry> entries_;
};

}  // namespace plataforma
