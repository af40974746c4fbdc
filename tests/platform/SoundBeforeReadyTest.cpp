// The commands given while the sound is still opening: the tune that should be playing starts
// once it is ready, the short sounds of the moment are dropped.

#include <gtest/gtest.h>

#include "platform/model/Form.h"
#include "platform/model/MMControl.h"
#include "platform/services/SoundBeforeReady.h"
#include "tests/harness/Servicios.h"

namespace {

using plataforma::MMControl;

// Three sound controls. Only the two that get .mid files in the cases count as the tune, and
// sonEfecto plays the short .wav sounds.
class Sonidos : public plataforma::Form {
  public:
    using Form::Form;
    MMControl sonMusica{*this, QStringLiteral("sonMusica")};
    MMControl sonOtra{*this, QStringLiteral("sonOtra")};
    MMControl sonEfecto{*this, QStringLiteral("sonEfecto")};
};

struct Caso {
    const char* nombre;
    // "control command [file]": with a file, the control's FileName is set first; the
    // command "Name" only sets it.
    std::vector<const char*> pasos;
    QStringList alEstarListo;  // what reaches the sound once it is ready
};

TEST(SoundBeforeReadyTest, TheTuneThatShouldPlayStartsAndShortSoundsAreDropped) {
    // What the sound gets when sonMusica's tune is to be playing once it is ready: its file
    // opened, then played.
    const QStringList uno{QStringLiteral("sonMusica Open Uno.mid"),
                          QStringLiteral("sonMusica Play")};
    // Each case ends in one state. "a tune paused and played again" ends on Play, so it gives uno.
    // "another file opened on the tune's control" leaves Tres.mid opened but not played, so it
    // gives nothing. Opening Uno.mid again keeps uno. A .wav played on sonMusica is dropped like
    // any short sound.
    const std::vector<Caso> casos = {
        {"a tune played", {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Prev"}, uno},
        {"an effect played", {"sonEfecto Open Tecla.wav", "sonEfecto Play", "sonEfecto Prev"}, {}},
        {"a tune only opened", {"sonMusica Open Uno.mid"}, {}},
        {"a tune paused", {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Pause"}, {}},
        {"a tune paused and played again",
         {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Pause", "sonMusica Play"},
         uno},
        {"a tune closed", {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Close"}, {}},
        {"a closed tune played",
         {"sonMusica Open Uno.mid", "sonMusica Close", "sonMusica Play"},
         {}},
        {"the next word's tune on another control",
         {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Close", "sonOtra Open Dos.mid",
          "sonOtra Play"},
         {QStringLiteral("sonOtra Open Dos.mid"), QStringLiteral("sonOtra Play")}},
        {"a second tune takes the music over",
         {"sonMusica Open Uno.mid", "sonMusica Play", "sonOtra Open Dos.mid", "sonOtra Play"},
         {QStringLiteral("sonOtra Open Dos.mid"), QStringLiteral("sonOtra Play")}},
        {"an effect beside the tune",
         {"sonMusica Open Uno.mid", "sonMusica Play", "sonEfecto Open Tecla.wav", "sonEfecto Play"},
         uno},
        {"another file opened on the tune's control",
         {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Open Tres.mid"},
         {}},
        {"the same file opened again",
         {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Open Uno.mid"},
         uno},
        {"a file named but not opened",
         {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Name Otro.mid"},
         uno},
        {"a wave played on the tune's control",
         {"sonMusica Open Uno.mid", "sonMusica Play", "sonMusica Open Tecla.wav", "sonMusica Play"},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Fresh services, form and SoundBeforeReady for each case, so no commands or file names
        // carry over from one case to the next.
        prueba::ServiciosPrueba s;
        Sonidos f(s.servicios, QStringLiteral("frmSonidos"));
        plataforma::SoundBeforeReady antes;
        for (const char* paso : caso.pasos) {
            // Split on spaces: partes[0] names the control, partes[1] the command, and partes[2],
            // if present, the file.
            const QStringList partes = QString::fromUtf8(paso).split(QLatin1Char(' '));
            // Any name other than sonMusica or sonOtra selects sonEfecto.
            MMControl& c = partes[0] == QStringLiteral("sonMusica") ? f.sonMusica
                           : partes[0] == QStringLiteral("sonOtra") ? f.sonOtra
                                                                    : f.sonEfecto;
            // The file is set before the command is given, so the command sees the new FileName.
            if (partes.size() > 2) c.FileName = partes[2];
            // Name never reaches antes. This is why "a file named but not opened" still replays
            // uno.
            if (partes[1] != QStringLiteral("Name")) antes.command(c, partes[1]);
        }
        // The file names are kept before startOn, so the checks below can show that replaying
        // changes none of them.
        const QString nombrados[] = {f.sonMusica.FileName, f.sonOtra.FileName,
                                     f.sonEfecto.FileName};
        // startOn sends the commands held back onto the test sound, whose órdenes list records
        // them in order.
        antes.startOn(s.sonido);
        EXPECT_EQ(s.sonido.órdenes, caso.alEstarListo);
        // The controls keep the files they name, and nothing is started twice.
        EXPECT_EQ(f.sonMusica.FileName, nombrados[0]);
        EXPECT_EQ(f.sonOtra.FileName, nombrados[1]);
        EXPECT_EQ(f.sonEfecto.FileName, nombrados[2]);
        s.sonido.órdenes.clear();
        // A second startOn must send nothing, because the first call already used up what was held
        // back.
        antes.startOn(s.sonido);
        EXPECT_TRUE(s.sonido.órdenes.isEmpty());
    }
}

}  // namespace
