#include "game/Juego.h"
#include "game/Mensajes.h"
#include "game/Tiluk.h"
#include "game/frmNombre.h"
#include "platform/model/Secreto.h"
#include "records/Campos.h"

// Saving and resuming a game from the menu, and the start of a resumed game.

namespace juego {

// The save and resume dialogs handle a password: once closed, the stack they ran on is wiped.
void Tiluk::mnuGuardar_Click() {
    p_.Resultados.MostrarGuardar();
    plataforma::BorrarPila();
}

void Tiluk::TerminarGuardada() {
    fGuardar = true;
    Empujador();
    Avisar(estado::kPartidaGuardada);
    BorrarAyudasComodín();
    picTiluk.ToolTipText = QString();
    DesarmarComodín();
}

void Tiluk::mnuReanudar_Click() {
    p_.Resultados.MostrarReanudar();
    plataforma::BorrarPila();
}

void Tiluk::TomarPartidaGuardada(const registros::PartidaLeída& g,
                                 const registros::RegGuardada& r) {
    NúmPalabra = static_cast<std::int16_t>(g.NúmPalabra);
    Modo = static_cast<std::int16_t>(g.Modo);
    Alter = static_cast<std::int16_t>(g.Alter);
    Tiempo = static_cast<std::int16_t>(g.Tiempo);
    puntos = static_cast<std::int16_t>(g.puntos);
    plenos = static_cast<std::int16_t>(g.plenos);
    comodines = static_cast<std::int16_t>(g.comodines);
    Nombre = registros::Texto(r.Nombre);
    Fecha = registros::Texto(r.Fecha);
    plataforma::BorrarSecreto(Contraseña);
    Contraseña = registros::Secreto(r.Contraseña);
    p_.frmCastellano.Aleator = registros::PosiciónGuardada(g.Aleator);
    p_.frmInglés.Alea = registros::PosiciónGuardada(g.Alea);
}

void Tiluk::NuevoReanudar() {
    // The restored name keeps the blanks that fill it to 14 characters.
    plural = NombrePlural(Nombre);
    PrepararPartida();
    lblMenComienzo.Visible = false;
    lblComentario.Visible = false;
    lblMensajeError.Visible = false;
    CambiarFondo();
    NúmPalabra = static_cast<std::int16_t>(NúmPalabra - 1);
    lblNombre.Caption = registros::SinBlancos(Nombre);
    fReanudar = true;
    fComentReanudar = true;
    SiguientePalabra();
}

}  // namespace juego
