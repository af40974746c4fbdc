#include "game/Juego.h"
#include "game/Mensajes.h"
#include "game/Sonidos.h"
#include "game/Tiluk.h"
#include "platform/services/Services.h"
#include "platform/services/TimeText.h"

// The word clock: the time spent on the word, the hurry warning, the time limit, and the
// end of the program after a data file failed.

namespace juego {

void Tiluk::tmrTiempo_Timer() {
    // Measured on the monotonic clock: a word across midnight or a clock change keeps counting.
    const std::int64_t transcurrido = servicios.clock.monotonicMs() - HoraInicio;
    lblTiempo.Caption = plataforma::HoraTexto(transcurrido);
    const std::int64_t segundosTotales = transcurrido / 1000;
    const int minutos = static_cast<int>((segundosTotales / 60) % 60);
    const int segundos = static_cast<int>(segundosTotales % 60);
    if (fSalirError && segundos == 15) servicios.end.End();
    if (minutos == Tiempo - 1 && segundos == 30) {
        Avisar(estado::kPrisa);
        SonidoPrisa();
    }
    if (minutos == Tiempo) {
        fTiempoAgotado = true;
        Avisar(estado::kTiempoAgotado);
        TilukEnfadado();
        DesarmarComodín();
        Empujador();
        GuardarÚltima();
        // A save dialog open over the window has no game left to save: it closes, and the
        // player reads the line above.
        p_.Resultados.CerrarGuardar();
    }
}

void Tiluk::SonidoPrisa() {
    if (Sonido != 1) Reproducir(sonPrisa, QStringLiteral("Prisa.wav"));
}

void Tiluk::TilukEnfadado() {
    if (Fallo == 5) picTiluk.Top = -60;
    picTiluk.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk14.bmp")));
}

}  // namespace juego
