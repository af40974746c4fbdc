// The audio reference of the start-up benchmark: what a Qt program costs that also opens SDL
// audio (in chunks of 1024 frames, where the game asks for 2048) and plays a tune through
// SDL_mixer's own MIDI music. It shows one plain window of the splash's size, then plays the
// tune in a loop with the soundfont.
//
//   tiluk_reference TUNE.mid SOUNDFONT.sf2

#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const bool audio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                       Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (audio && argc > 2) {
        QTimer::singleShot(0, [argv] {
            Mix_SetSoundFonts(argv[2]);
            Mix_Music* tune = Mix_LoadMUS(argv[1]);
            if (tune != nullptr) Mix_PlayMusic(tune, -1);
        });
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Referencia de arranque"));
    window.setFixedSize(629, 361);
    window.show();
    return QApplication::exec();
}
