#pragma once

#include <QString>

namespace plataforma {

class Form;
class Sound;

// A multimedia control: one sound or tune. Set FileName, then send commands through
// Command: "Open", "Play", "Prev" (rewind), "Pause", "Close".
class MMControl {
  public:
    MMControl(Form& owner, QString name, int index = 0);
    MMControl(const MMControl&) = delete;
    MMControl& operator=(const MMControl&) = delete;

    class CommandProperty {
      public:
        explicit CommandProperty(MMControl& c) : c_(c) {}
        CommandProperty& operator=(const QString& command);
        operator QString() const { return last_; }

      private:
        MMControl& c_;
        QString last_;
    };

    const QString Name;
    const int Index;
    QString FileName;
    CommandProperty Command{*this};

  private:
    Sound& sound_;
};

}  // namespace plataforma
