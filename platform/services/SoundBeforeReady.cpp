#include "platform/services/SoundBeforeReady.h"

#include "platform/model/MMControl.h"
#include "platform/services/Services.h"

namespace plataforma {

namespace {

bool Is(const QString& command, const char* name) {
    return command.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool IsTune(const QString& file) {
    return file.endsWith(QLatin1String(".mid"), Qt::CaseInsensitive);
}

}  // namespace

void SoundBeforeReady::command(MMControl& control, const QString& command) {
    const bool owner = tune_ && tune_->control == &control;
    if (Is(command, "Open")) {
        // Another file on the same control cuts its tune; the same file keeps it.
        if (owner && tune_->file != control.FileName) tune_.reset();
        opened_[&control] = control.FileName;
    } else if (Is(command, "Play")) {
        auto it = opened_.find(&control);
        // One tune at a time: a new one takes the music over.
        if (it != opened_.end() && IsTune(it->second)) {
            tune_ = Tune{&control, it->second};
        }
    } else if (Is(command, "Pause") || Is(command, "Stop")) {
        if (owner) tune_.reset();
    } else if (Is(command, "Close")) {
        if (owner) tune_.reset();
        opened_.erase(&control);
    }
    // "Prev" rewinds and cuts nothing.
}

void SoundBeforeReady::startOn(Sound& sound) {
    if (tune_) {
        // The control names its file anew only when it opens one: the tune's own file is lent
        // to it for the opening.
        MMControl& control = *tune_->control;
        const QString named = control.FileName;
        control.FileName = tune_->file;
        sound.command(control, QStringLiteral("Open"));
        sound.command(control, QStringLiteral("Play"));
        control.FileName = named;
    }
    forget();
}

void SoundBeforeReady::forget() {
    opened_.clear();
    tune_.reset();
}

}  // namespace plataforma
