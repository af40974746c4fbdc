#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plataforma {

// The music of the open mixer: General MIDI tunes played by one FluidSynth synthesiser, which
// writes into SDL_mixer's music stream. The synthesiser and the soundfont (the mixer's, from
// Mix_SetSoundFonts) are loaded with the first tune and kept; only the instruments that a tune
// chooses have their samples read. One tune plays at a time, once; the calls mirror the mixer's
// own music calls.
class MidiMusic {
  public:
    // A tune's file, read and checked.
    struct Tune {
        QByteArray bytes;
    };

    MidiMusic();
    MidiMusic(const MidiMusic&) = delete;
    MidiMusic& operator=(const MidiMusic&) = delete;
    ~MidiMusic();

    // Takes the synthesiser out of the mixer and frees it; call it before the mixer closes.
    // The next tune starts a new one.
    void close();

    // The tune in the file, or none if it is missing, is no MIDI file, or there is no
    // synthesiser (no soundfont, or a mixer format it cannot write).
    std::unique_ptr<Tune> load(const QString& file);
    // Plays the tune once from its start, cutting what played before.
    bool play(const Tune& tune);
    // Stops and forgets the tune that plays.
    void halt();
    // Holds the tune where it is; resume goes on from there.
    void pause();
    void resume();
    // Whether a tune is under way (a held one counts, as with the mixer's own music).
    bool playing();

  private:
    struct Synth;
    bool start();
    static void Render(void* self, std::uint8_t* stream, int len);
    void render(std::uint8_t* stream, int len);

    std::mutex mutex_;  // between the audio thread and the callers
    std::unique_ptr<Synth> synth_;
    bool failed_ = false;
    bool paused_ = false;
    int channels_ = 2;
    std::vector<std::int16_t> stereo_;  // the synthesiser's output when the mixer is not stereo
};

}  // namespace plataforma
