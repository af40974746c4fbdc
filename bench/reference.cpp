// The yardstick of the start-up benchmark: what any Qt program with SDL audio costs. It
// opens the audio device as the game does, then shows one plain window of the splash's size.

#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Referencia de arranque"));
    window.setFixedSize(629, 361);
    window.show();
    return QApplication::exec();
}
