#pragma once

#include <QString>
#include <optional>
#include <unordered_map>

namespace plataforma {

class MMControl;
class Sound;

// What the game asked of the sound while it was not ready yet (the device still opening): the
// game never waits for it and plays silently meanwhile. The tune that should be playing is
// kept, to start from its beginning once the sound is ready; the short sounds given meanwhile
// are dropped, as their moment has passed.
class SoundBeforeReady {
  public:
    // Takes a command of the control as the sound would ("Open" reads its FileName).
    void command(MMControl& control, const QString& command);

    struct Tune {
        MMControl* control;
        QString file;
    };
    // The tune that should be playing now, if any.
    std::optional<Tune> tune() const { return tune_; }

    // Starts the tune that should be playing on the sound now ready, and forgets everything.
    void startOn(Sound& sound);
    void forget();

  private:
    std::unordered_map<const MMControl*, QString> opened_;  // each control's file
    std::optional<Tune> tune_;
};

}  // namespace plataforma
