#include "game/Programa.h"
#include "game/Tiluk.h"
#include "platform/services/Services.h"

// "Nuevo" and the cycle that prepares every word of a game.

namespace juego {

void Tiluk::mnuNuevo_Click() {
    lblMenComienzo.Caption = QStringLiteral(
        "Comienza a introducir letras hasta que aciertes la palabra clave. Usa los comodines (?) "
        "cuando lo desees.");
    lblMensajeTiem.Visible = true;
    plural = false;
    lblTiempo.Visible = true;
    Label8.Visible = true;
    lblNombre.Visible = true;
    Shape1.Visible = true;
    Picture5.Visible = false;
    Picture1.Visible = false;
    lblComentCaída.Caption.clear();
    lblComentCaída.Visible = false;
    Picture5.Top = 1230;
    Traducción.clear();
    Alter = 0;
    NúmPalabrasJuego = 0;
    Label5.Caption.clear();
    puntos = 0;
    plenos = 0;
    NúmAngustia = 0;
    p_.frmPuntos.f200 = false;
    fFinPartida = false;
    fGuardar = false;
    anónimo = Nombre;
    mnuNuevo.Enabled = false;
    fTiempoAgotado = false;
    lblPuntos.Caption = QStringLiteral("0");
    lblPlenos.Caption = QStringLiteral("0");
    fSinPartida = false;
    NúmNivel = 1;
    NúmPalabra = 0;
    HabilitarModoYTiempo(false);
    mnuReanudar.Enabled = false;
    cmdMostrar.Visible = true;
    cmdMostrar.Enabled = true;
    shpMosOcul.Visible = true;
    for (int i = 1; i <= 6; ++i) picFondo[i].Visible = false;
    picFondo[2].Visible = true;
    comodines = 3;
    for (int i = 1; i <= 30; ++i) PalabrasJuego[i].clear();
    for (int i = 1; i <= 3; ++i) {
        lblComodín[i].Visible = true;
        lblComodín[i].ToolTipText =
            i == 1 ? QStringLiteral("Comodín activo.") : QStringLiteral("Comodín inactivo.");
    }
    for (int i = 4; i <= 10; ++i) {
        lblComodín[i].Visible = false;
        lblComodín[i].ToolTipText = QStringLiteral("Comodín inactivo.");
    }
    SiguientePalabra();
    p_.frmNombre.ShowModal();
}

void Tiluk::SiguientePalabra() {
    fAcierto = false;
    ++NúmPalabra;
    if (NúmPalabra == 31) {
        PartidaGanada();
        return;
    }
    if (NúmPalabra > 2) mnuGuardar.Enabled = true;
    ComodínPalabra16();
    Aciertos = 0;
    NúmLetrasUsadas = 0;
    Traducción.clear();
    for (int i = 1; i <= 27; ++i) {
        lblTecla[i].Bordered = false;
        lblTecla[i].Font.Size = 24;
    }
    for (int i = 1; i <= 20; ++i) LetrasUsadas[i].clear();
    for (int i = 1; i <= 10; ++i) {
        shpRecuadro[i].Visible = false;
        lblLetra[i].Caption.clear();
    }
    for (int i = 1; i <= 7; ++i) {
        lblError[i].Visible = false;
        lblError[i].Caption.clear();
    }
    lblComentAngus.Visible = false;
    PosEmpujador = 540;
    AnchoEmpujador = 795;
    PosTiluk = 1020;
    AplicarEmpujador();
    picTiluk.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk1.bmp")));
    picTiluk.Top = -60;
    picTiluk.Visible = true;

    if (!fInglésPrimero && fAlterno && !fReanudar) Alter = static_cast<std::int16_t>(Alter % 2 + 1);
    const bool castellano = registros::PalabraCastellana(
        {fInglésPrimero, fAlterno, PrimeraInglés, ÚltimaCastellano}, NúmPalabra, Alter);
    if (castellano) {
        ElegirCastellano();
        QuitarTildes();
    } else {
        ElegirInglés();
    }
    lblTapa1.Visible = castellano;
    lblTapa2.Visible = !castellano;

    NúmNivel = NivelDePalabra();
    const bool primeraDelNivel = (NúmPalabra - 1) % PalabrasPorNivel() == 0;
    switch ((NúmNivel - 1) % 3) {
        case 0:
            PistaPrimeraYÚltima();
            break;
        case 1:
            PistaPrimera();
            break;
        default:
            SinPista();
            break;
    }

    if (!fReanudar) {
        if (primeraDelNivel) p_.frmNivel.ShowModal();
        CambiarFondo();
    }
    if (fReanudar) {
        fReanudar = false;
    } else if (NúmPalabra > 1) {
        p_.frmPuntos.ShowModal();
    }
    Fallo = 0;
    HoraInicio = servicios.clock.monotonicMs();
    SegúnPlural(&Tiluk::ComentarioPalabra, &Tiluk::ComentarioPalabraPlural);
    lblComentario.Visible = true;
    lblComentario.Caption = picTiluk.ToolTipText;
    tmrTiempo.Enabled = true;
    if (NúmPalabra == 8) ComprobarEscritura();
}

std::int16_t Tiluk::NivelDePalabra() const {
    return static_cast<std::int16_t>((NúmPalabra - 1) / PalabrasPorNivel() + 1);
}

void Tiluk::CambiarFondo() {
    // The scenery runs through the images 2, 3, 4, 1, 5, 6, one for every five words.
    static constexpr int kEscena[] = {2, 3, 4, 1, 5, 6};
    if (NúmPalabra < 1 || NúmPalabra > 30) return;
    const int tramo = (NúmPalabra - 1) / 5;
    if (tramo > 0) picFondo[kEscena[tramo - 1]].Visible = false;
    picFondo[kEscena[tramo]].Visible = true;
}

}  // namespace juego
