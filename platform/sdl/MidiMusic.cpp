/*
 * Runs a FluidSynth synthesiser inside SDL_mixer's music hook. start builds it once from the
 * mixer's rate and soundfonts, play and halt replace or drop its player, and render, called on the
 * audio thread, writes its samples into the mixer's stream. The calls that touch the player or the
 * pause flag take mutex_, so the audio thread never sees a player half made or freed.
 */
#include "platform/sdl/MidiMusic.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <QFile>

namespace plataforma {

namespace {

// The tunes never hold more than about 65 notes at once, release tails included.
constexpr int kVoices = 96;

// The first soundfont of the mixer's list that loads is the one.
int SDLCALL LoadSoundFont(const char* path, void* synth) {
    // start treats a zero result of Mix_EachSoundFont, where no file loaded, as no synthesiser.
    return fluid_synth_sfload(static_cast<fluid_synth_t*>(synth), path, 1) != FLUID_FAILED ? 1 : 0;
}

}  // namespace

struct MidiMusic::Synth {
    // The destructor frees player, then synth, then settings, each only if it was made.
    fluid_settings_t* settings = new_fluid_settings();
    fluid_synth_t* synth = nullptr;
    fluid_player_t* player = nullptr;

    Synth() = default;
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;
    ~Synth() {
        if (player != nullptr) delete_fluid_player(player);
        if (synth != nullptr) delete_fluid_synth(synth);
        if (settings != nullptr) delete_fluid_settings(settings);
    }
};

MidiMusic::MidiMusic() = default;

MidiMusic::~MidiMusic() {
    close();
}

bool MidiMusic::start() {
    if (synth_ != nullptr) return true;
    // failed_ stays true through each early return below, so a mixer or soundfont that failed once
    // is not tried again until close clears it.
    if (failed_) return false;
    failed_ = true;
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // Mix_QuerySpec returns 0 when the mixer is not open; render writes only signed 16-bit samples
    // in native byte order, so any other format gives no synthesiser.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels < 1) {
        return false;
    }
    auto s = std::make_unique<Synth>();
    if (s->settings == nullptr) return false;
    fluid_settings_setnum(s->settings, "synth.sample-rate", rate);
    fluid_settings_setint(s->settings, "synth.polyphony", kVoices);
    // Only the samples of the instruments a tune chooses are read, not the whole soundfont.
    fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 1);
    s->synth = new_fluid_synth(s->settings);
    if (s->synth == nullptr || Mix_EachSoundFont(LoadSoundFont, s->synth) == 0) return false;
    // As loud as the mixer's own MIDI music at full volume.
    fluid_synth_set_gain(s->synth, 1.0f);
    channels_ = channels;
    synth_ = std::move(s);
    failed_ = false;
    // Hooked only after synth_ is set, so render never runs without a synthesiser.
    Mix_HookMusic(&MidiMusic::Render, this);
    return true;
}

void MidiMusic::close() {
    if (synth_ == nullptr) {
        failed_ = false;
        return;
    }
    // Out of the mixer first (this waits for a running callback), then free.
    Mix_HookMusic(nullptr, nullptr);
    std::lock_guard lock(mutex_);
    synth_.reset();
    paused_ = false;
}

std::unique_ptr<MidiMusic::Tune> MidiMusic::load(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    auto tune = std::make_unique<Tune>();
    tune->bytes = f.readAll();
    // A file without the MIDI header is refused before any synthesiser is started for it.
    if (!tune->bytes.startsWith("MThd") || !start()) return nullptr;
    return tune;
}

bool MidiMusic::play(const Tune& tune) {
    std::lock_guard lock(mutex_);
    if (synth_ == nullptr) return false;
    if (synth_->player != nullptr) delete_fluid_player(synth_->player);
    fluid_synth_system_reset(synth_->synth);
    paused_ = false;
    synth_->player = new_fluid_player(synth_->synth);
    if (synth_->player != nullptr &&
        fluid_player_add_mem(synth_->player, tune.bytes.constData(),
                             static_cast<std::size_t>(tune.bytes.size())) == FLUID_OK &&
        fluid_player_play(synth_->player) == FLUID_OK) {
        return true;
    }
    if (synth_->player != nullptr) delete_fluid_player(synth_->player);
    synth_->player = nullptr;
    return false;
}

void MidiMusic::halt() {
    std::lock_guard lock(mutex_);
    paused_ = false;
    if (synth_ == nullptr || synth_->player == nullptr) return;
    delete_fluid_player(synth_->player);
    synth_->player = nullptr;
    fluid_synth_all_sounds_off(synth_->synth, -1);
}

void MidiMusic::pause() {
    std::lock_guard lock(mutex_);
    if (synth_ != nullptr && synth_->player != nullptr) paused_ = true;
}

void MidiMusic::resume() {
    std::lock_guard lock(mutex_);
    paused_ = false;
}

bool MidiMusic::playing() {
    std::lock_guard lock(mutex_);
    if (synth_ == nullptr || synth_->player == nullptr) return false;
    return paused_ || fluid_player_get_status(synth_->player) == FLUID_PLAYER_PLAYING;
}

void MidiMusic::Render(void* self, std::uint8_t* stream, int len) {
    static_cast<MidiMusic*>(self)->render(stream, len);
}

void MidiMusic::render(std::uint8_t* stream, int len) {
    std::lock_guard lock(mutex_);
    // A held tune stays where it is; with nothing under way the stream stays silent.
    if (synth_ == nullptr || paused_ || synth_->player == nullptr) return;
    // After the player ends, writing goes on while voices still sound, so release tails fade out
    // whole.
    if (fluid_player_get_status(synth_->player) != FLUID_PLAYER_PLAYING &&
        fluid_synth_get_active_voice_count(synth_->synth) == 0) {
        return;
    }
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    // len counts bytes: 8192 bytes of stereo 16-bit samples are 8192 / 2 / 2 = 2048 frames.
    const int frames = len / static_cast<int>(sizeof(std::int16_t)) / channels_;
    if (channels_ == 2) {
        // Left goes to even and right to odd indices, straight into the mixer's buffer.
        fluid_synth_write_s16(synth_->synth, frames, out, 0, 2, out, 1, 2);
        return;
    }
    stereo_.resize(static_cast<std::size_t>(frames) * 2);
    fluid_synth_write_s16(synth_->synth, frames, stereo_.data(), 0, 2, stereo_.data(), 1, 2);
    for (int i = 0; i < frames; ++i) {
        const int left = stereo_[static_cast<std::size_t>(2 * i)];
        const int right = stereo_[static_cast<std::size_t>(2 * i + 1)];
        std::int16_t* frame = out + i * channels_;
        if (channels_ == 1) {
            // Mono takes the mean of left and right; with more channels, left and right fill the
            // first two slots and the rest keep what the stream held.
            frame[0] = static_cast<std::int16_t>((left + right) / 2);
        } else {
            frame[0] = static_cast<std::int16_t>(left);
            frame[1] = static_cast<std::int16_t>(right);
        }
    }
}

}  // namespace plataforma
