// The sound controls really sound: a wave and a MIDI tune rendered through SDL's disk
// driver leave audible samples where each played; bad files and a missing device are silent.
// The program's sound, loaded from the sound module, sounds the same; without the module it is
// silent; a sound that hangs while it opens holds up nothing.

#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <future>
#include <vector>

#include "ViewTestSupport.h"
#include "platform/model/MMControl.h"
#include "platform/qt/LoadedSound.h"
#include "platform/sdl/SdlSound.h"

namespace {

using plataforma::MMControl;

class SoundForm : public plataforma::Form {
  public:
    using Form::Form;
    MMControl sonEfecto{*this, QStringLiteral("sonEfecto")};
    MMControl sonMusica{*this, QStringLiteral("sonMusica")};
};

// Services around a real sound.
struct SoundServices : vistatest::QtServices {
    explicit SoundServices(plataforma::Sound& sonido)
        : withSound{clock, scheduler, random, sonido, dialogs, printing, web, modal, display, end} {
    }
    plataforma::Services withSound;
};

template <typename T>
void Put(QByteArray& out, T value) {
    const T le = qToLittleEndian(value);
    out.append(reinterpret_cast<const char*>(&le), sizeof le);
}

// A 16-bit mono wave of a 440 Hz tone.
void WriteTone(const QString& file, double seconds) {
    constexpr int kRate = 22050;
    const int frames = static_cast<int>(seconds * kRate);
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        Put<qint16>(data, static_cast<qint16>(12000 * std::sin(2 * M_PI * 440.0 * i / kRate)));
    }
    QByteArray wav("RIFF");
    Put<quint32>(wav, static_cast<quint32>(36 + data.size()));
    wav.append("WAVEfmt ");
    Put<quint32>(wav, 16);
    Put<quint16>(wav, 1);  // PCM
    Put<quint16>(wav, 1);  // mono
    Put<quint32>(wav, kRate);
    Put<quint32>(wav, kRate * 2);
    Put<quint16>(wav, 2);
    Put<quint16>(wav, 16);
    wav.append("data");
    Put<quint32>(wav, static_cast<quint32>(data.size()));
    wav.append(data);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wav);
}

// A one-track tune: a piano chord held for half a second (96 ticks a beat at 120 bpm).
void WriteChord(const QString& file) {
    const unsigned char track[] = {
        0x00, 0xC0, 0x00,              // piano
        0x00, 0x90, 0x3C, 0x64,        // C4 on
        0x00, 0x90, 0x40, 0x64,        // E4 on
        0x81, 0x40, 0x80, 0x3C, 0x40,  // 192 ticks later, C4 off
        0x00, 0x80, 0x40, 0x40,        // E4 off
        0x00, 0xFF, 0x2F, 0x00,        // end of track
    };
    QByteArray mid("MThd");
    mid.append("\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 10);
    mid.append("MTrk");
    mid.append("\x00\x00\x00", 3);
    mid.append(static_cast<char>(sizeof track));
    mid.append(reinterpret_cast<const char*>(track), sizeof track);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(mid);
}

// Interleaved 16-bit samples of the disk driver's output.
std::vector<qint16> Samples(const QByteArray& raw, qsizetype from, qsizetype to) {
    std::vector<qint16> out;
    for (qsizetype i = from & ~qsizetype{1}; i + 1 < to && i + 1 < raw.size(); i += 2) {
        out.push_back(qFromLittleEndian<qint16>(raw.constData() + i));
    }
    return out;
}

int Peak(const std::vector<qint16>& s) {
    int peak = 0;
    for (qint16 v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

void Settle(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

void Play(MMControl& control, const QString& file) {
    control.FileName = file;
    control.Command = QStringLiteral("Open");
    control.Command = QStringLiteral("Play");
    control.Command = QStringLiteral("Prev");
}

// The SDL sound as the program's sound opens it.
class OpenSdl : public plataforma::OpenSound {
  public:
    plataforma::Sound& sound() override { return sdl; }
    void stop() override { sdl.stop(); }
    plataforma::SdlSound sdl;
};

// A sound whose opening hangs, as in a sound server that does not answer, until the test lets
// it go (or gives up on a game that waited for it).
class HangingOpening {
  public:
    plataforma::LoadedSound::Opener opener() {
        return [this] {
            released_.wait_for(std::chrono::seconds(30));
            auto open = std::make_unique<OpenSdl>();
            sdl_ = &open->sdl;
            return std::unique_ptr<plataforma::OpenSound>(std::move(open));
        };
    }
    void letGo() { letGo_.set_value(); }
    // The sound, once open.
    plataforma::SdlSound* sdl() const { return sdl_; }

  private:
    std::promise<void> letGo_;
    std::shared_future<void> released_ = letGo_.get_future().share();
    std::atomic<plataforma::SdlSound*> sdl_{nullptr};
};

TEST(SoundTest, AWaveAndAMidiTuneRenderAudibleSamples) {
    prueba::CarpetaNueva folder;
    const QString out = folder.path() + QStringLiteral("/salida.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(out));
    WriteTone(QStringLiteral("Prueba.wav"), 0.25);
    WriteChord(QStringLiteral("Prueba.mid"));

    int rate = 0;
    int channels = 0;
    qint64 tuneStarts = 0;
    {
        plataforma::SdlSound sound;
        ASSERT_TRUE(sound.audible());
        Uint16 format = 0;
        ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
        ASSERT_EQ(format, AUDIO_S16LSB);
        SoundServices s(sound);
        SoundForm f(s.withSound, QStringLiteral("frmSonido"));

        f.sonEfecto.FileName = QStringLiteral("Prueba.wav");
        f.sonEfecto.Command = QStringLiteral("Open");
        f.sonEfecto.Command = QStringLiteral("Play");
        f.sonEfecto.Command = QStringLiteral("Prev");  // rewinds for next time, cuts nothing
        EXPECT_TRUE(sound.playing(f.sonEfecto));
        Settle(600);
        EXPECT_FALSE(sound.playing(f.sonEfecto));

        tuneStarts = QFileInfo(out).size();
        f.sonMusica.FileName = QStringLiteral("Prueba.mid");
        f.sonMusica.Command = QStringLiteral("Open");
        f.sonMusica.Command = QStringLiteral("Play");
        f.sonMusica.Command = QStringLiteral("Prev");
        EXPECT_TRUE(sound.playing(f.sonMusica));
        Settle(800);
        f.sonMusica.Command = QStringLiteral("Close");
        EXPECT_FALSE(sound.playing(f.sonMusica));
        sound.shutdown();
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(channels, 2);

    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    ASSERT_GT(raw.size(), tuneStarts);
    const qsizetype bytesPerSecond = qsizetype{rate} * channels * 2;

    const std::vector<qint16> wave = Samples(raw, 0, tuneStarts);
    const std::vector<qint16> tune = Samples(raw, tuneStarts, raw.size());
    EXPECT_GT(Peak(wave), 4000) << "the wave left no sound";
    EXPECT_GT(Peak(tune), 1000) << "the tune left no sound";

    // The wave sounded once, for its quarter of a second, then stopped.
    qsizetype first = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(wave.size()); ++i) {
        if (std::abs(static_cast<int>(wave[static_cast<std::size_t>(i)])) > 500) {
            if (first < 0) first = i;
            last = i;
        }
    }
    const double heard =
        static_cast<double>(last - first) * 2 / static_cast<double>(bytesPerSecond);
    EXPECT_NEAR(heard, 0.25, 0.03);
}

TEST(SoundTest, ATunePausesResumesEndsAndGivesWayToAnother) {
    prueba::CarpetaNueva folder;
    qputenv("SDL_AUDIODRIVER", "dummy");
    WriteChord(QStringLiteral("Uno.mid"));
    WriteChord(QStringLiteral("Dos.mid"));
    plataforma::SdlSound sound;
    ASSERT_TRUE(sound.audible());
    SoundServices s(sound);
    SoundForm f(s.withSound, QStringLiteral("frmSonido"));

    f.sonMusica.FileName = QStringLiteral("Uno.mid");
    f.sonMusica.Command = QStringLiteral("Open");
    f.sonMusica.Command = QStringLiteral("Play");
    EXPECT_TRUE(sound.playing(f.sonMusica));
    f.sonMusica.Command = QStringLiteral("Pause");
    EXPECT_FALSE(sound.playing(f.sonMusica));
    // Held, it stays held; Play goes on with it.
    Settle(300);
    EXPECT_FALSE(sound.playing(f.sonMusica));
    f.sonMusica.Command = QStringLiteral("Play");
    EXPECT_TRUE(sound.playing(f.sonMusica));

    // Another control's tune takes the music over.
    f.sonEfecto.FileName = QStringLiteral("Dos.mid");
    f.sonEfecto.Command = QStringLiteral("Open");
    f.sonEfecto.Command = QStringLiteral("Play");
    EXPECT_TRUE(sound.playing(f.sonEfecto));
    EXPECT_FALSE(sound.playing(f.sonMusica));

    // Played once, the chord ends by itself (the player lets the piano's release ring out
    // and then waits a little before it calls the tune done).
    bool ended = false;
    for (int i = 0; i < 160 && !ended; ++i) {
        Settle(50);
        ended = !sound.playing(f.sonEfecto);
    }
    EXPECT_TRUE(ended);
    // And starts again from the top.
    f.sonEfecto.Command = QStringLiteral("Play");
    EXPECT_TRUE(sound.playing(f.sonEfecto));
}

TEST(SoundTest, TheModuleBesideTheProgramSoundsAndAMissingOneIsSilent) {
    prueba::CarpetaNueva folder;
    const QString out = folder.path() + QStringLiteral("/salida.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(out));
    // Three program folders, each with the wave: the real module, a file that is no module,
    // and no module at all. The current folder (the player's) holds no sound.
    QDir here(folder.path());
    for (const char* name : {"real", "roto", "falta"}) {
        ASSERT_TRUE(here.mkdir(QString::fromLatin1(name)));
        WriteTone(here.filePath(QString::fromLatin1(name) + QStringLiteral("/Prueba.wav")), 0.25);
    }
    ASSERT_TRUE(QFile::copy(QStringLiteral(TILUK_SOUND_MODULE),
                            here.filePath(QStringLiteral("real/tiluk_sonido.so"))));
    QFile notAModule(here.filePath(QStringLiteral("roto/tiluk_sonido.so")));
    ASSERT_TRUE(notAModule.open(QIODevice::WriteOnly));
    notAModule.write("not a library");
    notAModule.close();

    for (const char* name : {"real", "roto", "falta"}) {
        SCOPED_TRACE(name);
        QFile::remove(out);
        const bool real = std::string(name) == "real";
        {
            plataforma::LoadedSound sound(here.filePath(QString::fromLatin1(name)));
            // Opened ahead, or when first wanted.
            if (real) sound.begin();
            EXPECT_EQ(sound.loaded(), real);
            SoundServices s(sound);
            SoundForm f(s.withSound, QStringLiteral("frmSonido"));
            f.sonEfecto.FileName = QStringLiteral("Prueba.wav");
            f.sonEfecto.Command = QStringLiteral("Open");
            f.sonEfecto.Command = QStringLiteral("Play");
            Settle(400);
            sound.stop();
            f.sonEfecto.Command = QStringLiteral("Play");
        }
        QFile f(out);
        if (!real) {
            EXPECT_FALSE(f.exists());
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray raw = f.readAll();
        EXPECT_GT(Peak(Samples(raw, 0, raw.size())), 4000) << "the wave left no sound";
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
}

TEST(SoundTest, ASoundThatHangsHoldsUpNothingAndItsTuneStartsOnceOpen) {
    prueba::CarpetaNueva folder;
    qputenv("SDL_AUDIODRIVER", "dummy");
    WriteChord(QStringLiteral("Musica.mid"));
    WriteTone(QStringLiteral("Tecla.wav"), 3.0);

    for (const bool endedMeanwhile : {false, true}) {
        SCOPED_TRACE(endedMeanwhile ? "the game ended meanwhile" : "the game goes on");
        HangingOpening hanging;
        plataforma::LoadedSound sound(hanging.opener());
        sound.begin();
        SoundServices s(sound);
        SoundForm f(s.withSound, QStringLiteral("frmSonido"));

        // A word starts with its tune, and a key clicks.
        Play(f.sonMusica, QStringLiteral("Musica.mid"));
        Play(f.sonEfecto, QStringLiteral("Tecla.wav"));
        if (endedMeanwhile) sound.stop();
        EXPECT_EQ(hanging.sdl(), nullptr) << "a command waited for the sound";
        // The game's timers and windows go on meanwhile.
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
        tick.start(10);
        EXPECT_TRUE(QTest::qWaitFor([&ticks] { return ticks >= 5; }, 10000));
        EXPECT_EQ(hanging.sdl(), nullptr);

        hanging.letGo();
        if (endedMeanwhile) {
            ASSERT_TRUE(sound.loaded());
            EXPECT_FALSE(hanging.sdl()->audible());
            Play(f.sonMusica, QStringLiteral("Musica.mid"));
            EXPECT_FALSE(hanging.sdl()->playing(f.sonMusica));
            continue;
        }
        // The tune starts as soon as the sound is open, with no command to wake it; the
        // click's moment has passed.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return hanging.sdl() != nullptr && hanging.sdl()->playing(f.sonMusica); },
            10000));
        EXPECT_FALSE(hanging.sdl()->playing(f.sonEfecto));
        // From then on every command goes straight to the sound.
        Play(f.sonEfecto, QStringLiteral("Tecla.wav"));
        EXPECT_TRUE(hanging.sdl()->playing(f.sonEfecto));
        f.sonMusica.Command = QStringLiteral("Pause");
        EXPECT_FALSE(hanging.sdl()->playing(f.sonMusica));
    }
}

TEST(SoundTest, BadFilesAndNoDeviceAreSilentAndHarmless) {
    prueba::CarpetaNueva folder;
    QFile bad(QStringLiteral("Roto.wav"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("RIFF, but not a wave at all");
    bad.close();
    QFile::copy(QStringLiteral("Roto.wav"), QStringLiteral("Roto.mid"));

    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        qputenv("SDL_AUDIODRIVER", driver);
        plataforma::SdlSound sound;
        EXPECT_EQ(sound.audible(), std::string(driver) == "dummy");
        SoundServices s(sound);
        SoundForm f(s.withSound, QStringLiteral("frmSonido"));
        for (const char* file : {"Falta.wav", "Roto.wav", "Roto.mid", "Falta.mid", ""}) {
            SCOPED_TRACE(file);
            f.sonEfecto.FileName = QString::fromUtf8(file);
            for (const char* command : {"Open", "Play", "Prev", "Pause", "Play", "Close", "Play"}) {
                f.sonEfecto.Command = QString::fromUtf8(command);
            }
            EXPECT_FALSE(sound.playing(f.sonEfecto));
        }
        // Commands to a control that never opened anything.
        f.sonMusica.Command = QStringLiteral("Play");
        f.sonMusica.Command = QStringLiteral("Close");
        EXPECT_FALSE(sound.playing(f.sonMusica));
    }
    qputenv("SDL_AUDIODRIVER", "dummy");
}

}  // namespace
