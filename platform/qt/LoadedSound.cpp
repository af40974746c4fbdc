/*
 * Opens the sound on a side thread and takes it over on the game's thread. begin starts the thread
 * once; it runs the opener, stores the result in the shared Opening under its mutex, and, unless
 * this object has been abandoned, queues arrived on the receiver. arrived moves the sound out,
 * joins the thread, then drops, stops or starts the waiting tune in before_ depending on whether a
 * sound came and whether stop was called meanwhile. The destructor marks the Opening abandoned and
 * joins the thread if it has finished, else lets it run on alone.
 */
#include "platform/qt/LoadedSound.h"

#include <QDir>
#include <QLibrary>

#include "platform/services/SoundModule.h"

namespace plataforma {

namespace {

// The sound service of the module, freed through the module.
class ModuleSound : public OpenSound {
  public:
    ModuleSound(Sound& given, modulo_sonido::Parar stopping, modulo_sonido::Cerrar closing)
        : sound_(given), stop_(stopping), close_(closing) {}
    ModuleSound(const ModuleSound&) = delete;
    ModuleSound& operator=(const ModuleSound&) = delete;
    // Closing goes back through the module that opened the sound.
    ~ModuleSound() override { close_(&sound_); }
    Sound& sound() override { return sound_; }
    void stop() override { stop_(&sound_); }

  private:
    Sound& sound_;
    modulo_sonido::Parar stop_;
    modulo_sonido::Cerrar close_;
};

std::unique_ptr<OpenSound> OpenModule(const QString& folder) {
    // Kept loaded to the end: the sound's threads run inside it.
    QLibrary module(QDir(folder).filePath(QLatin1String(modulo_sonido::kArchivo)));
    if (!module.load()) return nullptr;
    const auto open = reinterpret_cast<modulo_sonido::Abrir>(module.resolve(modulo_sonido::kAbrir));
    const auto stop = reinterpret_cast<modulo_sonido::Parar>(module.resolve(modulo_sonido::kParar));
    const auto close =
        reinterpret_cast<modulo_sonido::Cerrar>(module.resolve(modulo_sonido::kCerrar));
    // A module that fails to load, lacks any of the three entry points or opens no sound gives no
    // sound, and the game goes on silent.
    if (open == nullptr || stop == nullptr || close == nullptr) return nullptr;
    Sound* sound = open(folder);
    if (sound == nullptr) return nullptr;
    return std::make_unique<ModuleSound>(*sound, stop, close);
}

}  // namespace

LoadedSound::LoadedSound(const QString& programFolder)
    : LoadedSound([programFolder] { return OpenModule(programFolder); }) {}

LoadedSound::LoadedSound(Opener opener) : opener_(std::move(opener)) {}

void LoadedSound::begin() {
    if (begun_) return;
    begun_ = true;
    // The opener and the shared Opening are copied into the thread, so it keeps its own hold on
    // them and may run past this object's end; this and the receiver are used only while abandoned
    // is false, read under the lock.
    thread_ = std::thread([opener = opener_, opening = opening_, receiver = &receiver_, this] {
        std::unique_ptr<OpenSound> sound = opener();
        std::lock_guard lock(opening->mutex);
        opening->sound = std::move(sound);
        opening->done = true;
        // Once abandoned, neither this object nor its receiver may be there any more.
        if (!opening->abandoned) {
            QMetaObject::invokeMethod(
                receiver, [this] { arrived(); }, Qt::QueuedConnection);
        }
    });
}

void LoadedSound::arrived() {
    // Reached by the queued call and by loaded; arrived_ turns the later one into nothing, and a
    // call before done is set leaves everything waiting.
    if (arrived_) return;
    {
        std::lock_guard lock(opening_->mutex);
        if (!opening_->done) return;
        sound_ = std::move(opening_->sound);
    }
    arrived_ = true;
    // The thread has already returned from the opener when done is set, so this join has little
    // left to wait for.
    if (thread_.joinable()) thread_.join();
    if (sound_ == nullptr) {
        before_.forget();
    } else if (stopped_) {
        sound_->stop();
    } else {
        before_.startOn(sound_->sound());
    }
}

LoadedSound::~LoadedSound() {
    bool done = false;
    {
        std::lock_guard lock(opening_->mutex);
        opening_->abandoned = true;
        done = opening_->done;
    }
    if (!thread_.joinable()) return;
    if (done) {
        thread_.join();
    } else {
        // A sound that never opens must not hold up the end: what it opens at last is freed
        // with the hand-over, on its own thread.
        thread_.detach();
    }
}

void LoadedSound::command(MMControl& control, const QString& command) {
    // Before the sound arrives, commands go to before_ so the right tune can start later; after
    // stop they are dropped.
    if (!arrived_) {
        begin();
        if (!stopped_) before_.command(control, command);
        return;
    }
    if (sound_ != nullptr) sound_->sound().command(control, command);
}

void LoadedSound::stop() {
    stopped_ = true;
    before_.forget();
    if (sound_ != nullptr) sound_->stop();
}

bool LoadedSound::loaded() {
    begin();
    // Waits by joining, then takes the sound over at once; the queued call that comes later finds
    // arrived_ set.
    if (thread_.joinable()) thread_.join();
    arrived();
    return sound_ != nullptr;
}

}  // namespace plataforma
