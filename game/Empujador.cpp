/*
 * Moves Tiluk and the pusher on each failure and closes every game. Empujador is the single entry
 * point. A plain failure (no time-out, save or win flag) is counted, shown, pushed and given a
 * posture. Play then continues, unless this was the seventh failure, which makes Tiluk fall. The
 * fall and every flagged path end in TerminarPartida. The positions live in PosTiluk, PosEmpujador
 * and AnchoEmpujador, and AplicarEmpujador copies them to the controls. PartidaGanada sets
 * fFinPartida before it calls Empujador, so a win closes the game without counting a failure.
 */
#include "game/Juego.h"
#include "game/Mensajes.h"
#include "game/Sonidos.h"
#include "game/Tiluk.h"
#include "platform/services/Services.h"

// Every failure pushes Tiluk one step; every game ends through the block at the end of
// Empujador: a fall, the time limit, a save or a win.

namespace juego {

using plataforma::LoadPicture;

namespace {

// How far one failure pushes, and how far the sixth holds back of that until the fall.
constexpr int kPaso = 1140;
// Six failures leave the push at 6 × 1140 − 250 = 6590. The seventh failure and the fall add 1140
// + 250, which gives 7980 = 7 × 1140.
constexpr int kRespiro = 250;

}  // namespace

void Tiluk::AplicarEmpujador() {
    picTiluk.Left = PosTiluk;
    shpEmpujador1.Left = PosEmpujador;
    shpEmpujador2.Width = AnchoEmpujador;
}

// The pusher's left edge, its width and Tiluk all move by the same amount, so the pusher keeps
// touching him.
void Tiluk::Empujar(int distancia) {
    PosEmpujador = static_cast<std::int16_t>(PosEmpujador + distancia);
    AnchoEmpujador = static_cast<std::int16_t>(AnchoEmpujador + distancia);
    PosTiluk = static_cast<std::int16_t>(PosTiluk + distancia);
    AplicarEmpujador();
}

void Tiluk::Empujador() {
    // This is worked out before fGuardar is cleared on the next line, so a save is never counted
    // as a failure.
    const bool fallo = !fTiempoAgotado && !fGuardar && !fFinPartida;
    if (!fTiempoAgotado && fGuardar) fGuardar = false;
    if (fallo) {
        ++Fallo;
        Avisar(estado::kMal);
        MostrarFallo();
        Empujar(kPaso);
        PosturaDelFallo();
        // Below seven failures the game goes on. The seventh makes Tiluk fall and then falls
        // through to TerminarPartida.
        if (Fallo < 7) {
            ConsejoComodín();
            return;
        }
        Caer();
    }
    TerminarPartida();
}

void Tiluk::MostrarFallo() {
    // From the seventh failure on, the clock, the time limit and the name give way.
    if (Fallo == 7) {
        lblMensajeTiem.Visible = false;
        lblTiempo.Visible = false;
        Label8.Visible = false;
        lblNombre.Visible = false;
    }
    // Only boxes 1 to 7 exist; each shows the letter that failed.
    if (Fallo >= 1 && Fallo <= 7) {
        lblError[Fallo].Visible = true;
        lblError[Fallo].Caption = Letra;
    }
}

void Tiluk::PosturaDelFallo() {
    switch (Fallo) {
        case 1:
        case 3:
            picTiluk.SetPicture(LoadPicture(QStringLiteral("Tiluk2.bmp")));
            break;
        case 2:
        case 4:
            picTiluk.SetPicture(LoadPicture(QStringLiteral("Tiluk3.bmp")));
            break;
        case 5:
            picTiluk.SetPicture(LoadPicture(QStringLiteral("Tiluk5.bmp")));
            picTiluk.Top = 60;
            break;
        case 6:
            // Tiluk is pulled back first. The caption then copies the tooltip that the angustia
            // routine has just set, so this order matters.
            Empujar(-kRespiro);
            SegúnPlural(&Tiluk::ComentarioAngustia, &Tiluk::ComentarioAngustiaPlural);
            lblComentAngus.Visible = true;
            lblComentAngus.Caption = picTiluk.ToolTipText;
            AngustiaTiluk1.Enabled = true;
            break;
        default:
            picTiluk.ToolTipText = QString();
            break;
    }
}

void Tiluk::Caer() {
    // Gives back the pull-back from the sixth failure before Tiluk falls.
    Empujar(kRespiro);
    if (Sonido != 1) Reproducir(sonCaída, QStringLiteral("Caída.wav"));
    BorrarAyudasComodín();
    EsconderTeclado();
    cmdOcultar.Visible = false;
    cmdMostrar.Visible = false;
    shpMosOcul.Visible = false;
    Shape1.Visible = false;
    for (int i = 1; i <= 10; ++i) lblComodín[i].Visible = false;
    // This count is what TerminarPartida checks for the lock at four falls.
    ++Caídas;
    Avisar(estado::kCaída);
    lblComentAngus.Visible = false;
    CaídaTiluk1.Enabled = true;
    picTiluk.SetPicture(LoadPicture(QStringLiteral("Tiluk6.bmp")));
    picTiluk.Top = -60;
    GuardarÚltima();
}

void Tiluk::TerminarPartida() {
    fSinPartida = true;
    // The fourth fall returns before mnuNuevo, the mode and the time settings are re-enabled;
    // BloquearPorEnfado stops the timer itself.
    if (Caídas == 4) {
        BloquearPorEnfado();
        return;
    }
    tmrTiempo.Enabled = false;
    mnuNuevo.Enabled = true;
    HabilitarModoYTiempo(true);
    LeerÚltimo();
    mnuGuardar.Enabled = false;
    ConsejoComodín();
}

void Tiluk::ConsejoComodín() {
    // The advice is given only at the sixth failure, only with wildcards left, and only while the
    // game is still live.
    if (Fallo != 6 || comodines == 0 || fTiempoAgotado || fFinPartida) return;
    Avisar(estado::kUsaComodín);
    if (Sonido != 1) Reproducir(sonComodín, QStringLiteral("Comodín.wav"));
}

void Tiluk::BorrarAyudasComodín() {
    for (int i = 1; i <= 10; ++i) lblComodín[i].ToolTipText = QString();
}

std::int16_t Tiluk::PuntuarPalabra() {
    // With 2 failures the bonus is 5 and the word scores 10. With no failures it counts as a
    // pleno, the bonus becomes 10 and the word scores 15.
    std::int16_t bonificación = static_cast<std::int16_t>(7 - Fallo);
    if (bonificación == 7) {
        ++plenos;
        lblPlenos.Caption = QString::number(plenos);
        bonificación = 10;
    }
    puntos = static_cast<std::int16_t>(puntos + 5 + bonificación);
    lblPuntos.Caption = QString::number(puntos);
    return bonificación;
}

void Tiluk::PartidaGanada() {
    fFinPartida = true;
    // Because fFinPartida is already set, Empujador skips the failure steps and only closes the
    // game. The last word is scored afterwards, and the fall count goes back to zero.
    Empujador();
    Avisar(estado::kPartidaGanada);
    BorrarAyudasComodín();
    Caídas = 0;
    PuntuarPalabra();
    GuardarÚltima();
    p_.Resultados.MostrarEnhorabuena();
}

void Tiluk::BloquearPorEnfado() {
    // This turns off the table entries and four menus; mnuNuevo is not among them.
    for (MenuItem* e : EntradasCuadro) e->Enabled = false;
    for (MenuItem* m : {&mnuSonido, &mnuÚltimas, &mnuNormas, &mnuAcerca}) m->Enabled = false;
    tmrTiempo.Enabled = false;
    Avisar(estado::kEnfado);
}

}  // namespace juego
