#include "platform/qt/LoadedSound.h"

#include <QDir>
#include <QLibrary>

#include "platform/services/SoundModule.h"

namespace plataforma {

LoadedSound::LoadedSound(QString programFolder) : folder_(std::move(programFolder)) {}

void LoadedSound::begin() {
    if (begun_) return;
    begun_ = true;
    loading_ = std::thread([this] { load(); });
}

void LoadedSound::load() {
    // Kept loaded to the end: the module's threads run inside it.
    QLibrary module(QDir(folder_).filePath(QLatin1String(modulo_sonido::kArchivo)));
    if (!module.load()) return;
    const auto open = reinterpret_cast<modulo_sonido::Abrir>(module.resolve(modulo_sonido::kAbrir));
    const auto stop = reinterpret_cast<modulo_sonido::Parar>(module.resolve(modulo_sonido::kParar));
    const auto close =
        reinterpret_cast<modulo_sonido::Cerrar>(module.resolve(modulo_sonido::kCerrar));
    if (open == nullptr || stop == nullptr || close == nullptr) return;
    sound_ = open(folder_);
    stop_ = stop;
    close_ = close;
}

void LoadedSound::ready() {
    if (!begun_) {
        begun_ = true;
        load();
    }
    if (loading_.joinable()) loading_.join();
}

LoadedSound::~LoadedSound() {
    if (loading_.joinable()) loading_.join();
    if (sound_ != nullptr) close_(sound_);
}

void LoadedSound::command(MMControl& control, const QString& command) {
    ready();
    if (sound_ != nullptr) sound_->command(control, command);
}

void LoadedSound::stop() {
    ready();
    if (sound_ != nullptr) stop_(sound_);
}

bool LoadedSound::loaded() {
    ready();
    return sound_ != nullptr;
}

}  // namespace plataforma
