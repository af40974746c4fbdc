#include "platform/services/SoundModule.h"

#include "platform/model/CarpetaPrograma.h"
#include "platform/sdl/SdlSound.h"

extern "C" {

plataforma::Sound* tiluk_sonido_abrir(const QString& programFolder) {
    // The module keeps its own copy of where the program's files lie.
    plataforma::FijarCarpetaPrograma(programFolder);
    return new plataforma::SdlSound;
}

void tiluk_sonido_parar(plataforma::Sound* sound) {
    static_cast<plataforma::SdlSound*>(sound)->stop();
}

void tiluk_sonido_cerrar(plataforma::Sound* sound) {
    delete static_cast<plataforma::SdlSound*>(sound);
}
}
