#pragma once

// The entry points of the sound module (tiluk_sonido.so in the game folder): the sound
// service on SDL2_mixer and FluidSynth, which the program loads at run time.

#include <QString>

namespace plataforma {
class Sound;
}

extern "C" {
// A new sound service for the sounds and tunes in the program's folder, with the audio device
// open. Opening it can take long or hang in a sound server: never call it on the game's thread.
plataforma::Sound* tiluk_sonido_abrir(const QString& programFolder);
// Stops every sound and closes the device; later commands are silent.
void tiluk_sonido_parar(plataforma::Sound* sound);
// Frees what tiluk_sonido_abrir gave, taking SDL's audio down.
void tiluk_sonido_cerrar(plataforma::Sound* sound);
}

namespace plataforma::modulo_sonido {

inline constexpr char kArchivo[] = "tiluk_sonido.so";
inline constexpr char kAbrir[] = "tiluk_sonido_abrir";
inline constexpr char kParar[] = "tiluk_sonido_parar";
inline constexpr char kCerrar[] = "tiluk_sonido_cerrar";
using Abrir = Sound* (*)(const QString&);
using Parar = void (*)(Sound*);
using Cerrar = void (*)(Sound*);

}  // namespace plataforma::modulo_sonido
