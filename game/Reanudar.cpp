#include "game/Programa.h"
#include "game/Tiluk.h"
#include "game/frmNombre.h"
#include "platform/model/Secreto.h"
#include "records/Campos.h"

// Saving and resuming a game from the menu, and the start of a resumed game.

namespace juego {

// Both dialogs handle a password: once closed, the stack they ran on is wiped too.
void Tiluk::mnuGuardar_Click() {
    p_.frmGuardar.ShowModal();
    plataforma::BorrarPila();
}

void Tiluk::mnuReanudar_Click() {
    p_.frmReanudar.ShowModal();
    plataforma::BorrarPila();
}

void Tiluk::NuevoReanudar() {
    Picture5.Visible = false;
    Picture1.Visible = false;
    Picture5.Top = 1230;
    Traducción.clear();
    NúmPalabrasJuego = 0;
    NúmAngustia = 0;
    // The restored name keeps the blanks that fill it to 14 characters.
    plural = NombrePlural(Nombre);
    Label5.Caption.clear();
    mnuNuevo.Enabled = false;
    fTiempoAgotado = false;
    fGuardar = false;
    lblPuntos.Caption = QString::number(puntos);
    lblPlenos.Caption = QString::number(plenos);
    fSinPartida = false;
    fFinPartida = false;
    p_.frmPuntos.f200 = puntos > 200;
    for (MenuItem* m :
         {&mnuCasteInglés, &mnuIngléscaste, &mnuCastellano, &mnuInglés, &mnuCasteInglésAlter,
          &mnuIndefinido, &mnuUnMinuto, &mnuDosMinutos, &mnuTresMinutos, &mnuCuatroMinutos}) {
        m->Enabled = false;
    }
    cmdMostrar.Visible = true;
    cmdMostrar.Enabled = true;
    shpMosOcul.Visible = true;
    mnuReanudar.Enabled = false;
    for (plataforma::Control* c : std::initializer_list<plataforma::Control*>{
             &lblMensajeTiem, &lblTiempo, &Label8, &lblNombre, &Shape1}) {
        c->Visible = true;
    }
    lblMenComienzo.Visible = false;
    lblComentario.Visible = false;
    lblComentCaída.Caption.clear();
    lblComentCaída.Visible = false;
    lblMensajeError.Visible = false;
    for (int i = 1; i <= 6; ++i) picFondo[i].Visible = false;
    for (int i = 1; i <= 30; ++i) PalabrasJuego[i].clear();
    for (int i = 1; i <= 10; ++i) {
        lblComodín[i].Visible = i <= comodines;
        lblComodín[i].ToolTipText =
            i == 1 ? QStringLiteral("Comodín activo.") : QStringLiteral("Comodín inactivo.");
    }
    CambiarFondo();
    NúmPalabra = static_cast<std::int16_t>(NúmPalabra - 1);
    lblNombre.Caption = registros::SinBlancos(Nombre);
    fReanudar = true;
    fComentReanudar = true;
    SiguientePalabra();
}

}  // namespace juego
