/*
 * Starts a game from the Nuevo menu and then prepares each word in turn. `mnuNuevo_Click` resets
 * the totals and calls `PrepararPartida`, which resets the screen and the per-game fields. It then
 * calls `SiguientePalabra` for the first word. `SiguientePalabra` advances `NúmPalabra` and, in a
 * fixed order, clears the board, draws the word, works out its level, lays the hints, shows the
 * screens between words and starts the clock. Each step reads fields set by the step before it, so
 * the order matters.
 */
#include "game/Juego.h"
#include "game/Tiluk.h"
#include "game/frmNombre.h"
#include "platform/services/Services.h"
#include "records/Campos.h"
#include "records/Modos.h"

// "Nuevo" and the cycle that prepares every word of a game.

namespace juego {

void Tiluk::mnuNuevo_Click() {
    lblMenComienzo.Caption = QStringLiteral(
        "Comienza a introducir letras hasta que aciertes la palabra clave. Usa los comodines (?) "
        "cuando lo desees.");
    plural = false;
    Alter = 0;
    puntos = 0;
    plenos = 0;
    anónimo = Nombre;
    NúmNivel = 1;
    NúmPalabra = 0;
    // Set before `PrepararPartida`, which shows one wildcard label per wildcard held, so 3 labels
    // show here.
    comodines = 3;
    PrepararPartida();
    // The first scenery image in the order `CambiarFondo` uses. `PrepararPartida` has just hidden
    // images 1 to 6.
    picFondo[2].Visible = true;
    SiguientePalabra();
    // The name dialog opens only after the first word is fully laid out.
    p_.frmNombre.ShowModal();
}

void Tiluk::PrepararPartida() {
    for (plataforma::Control* c : std::initializer_list<plataforma::Control*>{
             &lblMensajeTiem, &lblTiempo, &Label8, &lblNombre, &Shape1}) {
        c->Visible = true;
    }
    Picture5.Visible = false;
    Picture1.Visible = false;
    Picture5.Top = 1230;
    lblComentCaída.Caption = QString();
    lblComentCaída.Visible = false;
    Traducción.clear();
    NúmPalabrasJuego = 0;
    NúmAngustia = 0;
    Label5.Caption = QString();
    // True only when more than 200 points are already held. Coming from Nuevo, `puntos` was just
    // set to 0, so it is false.
    p_.frmPuntos.f200 = puntos > 200;
    fFinPartida = false;
    fGuardar = false;
    fTiempoAgotado = false;
    fSinPartida = false;
    lblPuntos.Caption = QString::number(puntos);
    lblPlenos.Caption = QString::number(plenos);
    mnuNuevo.Enabled = false;
    HabilitarModoYTiempo(false);
    mnuReanudar.Enabled = false;
    cmdMostrar.Visible = true;
    cmdMostrar.Enabled = true;
    shpMosOcul.Visible = true;
    for (int i = 1; i <= 6; ++i) picFondo[i].Visible = false;
    for (int i = 1; i <= 30; ++i) PalabrasJuego[i].clear();
    for (int i = 1; i <= 10; ++i) {
        // With 3 wildcards, labels 1 to 3 show. Only the first one is marked active.
        lblComodín[i].Visible = i <= comodines;
        lblComodín[i].ToolTipText =
            i == 1 ? QStringLiteral("Comodín activo.") : QStringLiteral("Comodín inactivo.");
    }
}

void Tiluk::PonerNombre(const QString& nombre) {
    // The label shows the name without its blanks, while `Nombre` keeps it as given. `plural` is
    // only ever set here, never cleared; Nuevo clears it.
    lblNombre.Caption = registros::SinBlancos(nombre);
    Nombre = nombre;
    if (NombrePlural(Nombre)) plural = true;
}

void Tiluk::SiguientePalabra() {
    fAcierto = false;
    ++NúmPalabra;
    // A game has 30 words. Reaching the 31st ends the game here, before the board is touched.
    if (NúmPalabra == 31) {
        PartidaGanada();
        return;
    }
    // Saving becomes possible from the third word on.
    if (NúmPalabra > 2) mnuGuardar.Enabled = true;
    ComodínPalabra16();
    LimpiarTablero();
    SortearPalabra();
    // Worked out after the draw and before `PonerPistas`, which reads it. If `PalabrasPorNivel()`
    // were 3, words 1 to 3 would be level 1 and words 4 to 6 level 2.
    NúmNivel = NivelDePalabra();
    PonerPistas();
    PantallasEntrePalabras();
    EmpezarPalabra();
}

void Tiluk::LimpiarTablero() {
    Aciertos = 0;
    NúmLetrasUsadas = 0;
    Traducción.clear();
    for (int i = 1; i <= 27; ++i) {
        lblTecla[i].Bordered = false;
        lblTecla[i].Font.Set(&plataforma::Font::Size, 24.0);
    }
    for (int i = 1; i <= 20; ++i) LetrasUsadas[i].clear();
    for (int i = 1; i <= 10; ++i) {
        shpRecuadro[i].Visible = false;
        lblLetra[i].Caption = QString();
    }
    for (int i = 1; i <= 7; ++i) {
        lblError[i].Visible = false;
        lblError[i].Caption = QString();
    }
    lblComentAngus.Visible = false;
    PosEmpujador = 540;
    AnchoEmpujador = 795;
    PosTiluk = 1020;
    // The positions are set first because `AplicarEmpujador` applies them.
    AplicarEmpujador();
    picTiluk.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk1.bmp")));
    picTiluk.Top = -60;
    picTiluk.Visible = true;
}

void Tiluk::SortearPalabra() {
    // `Alter` cycles 0→1→2→1→2. It is left as it is on a resumed word, so the saved value stands.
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
}

void Tiluk::PonerPistas() {
    // The hints repeat every three levels. Level 1 gives the first and last letters, level 2 the
    // first letter, level 3 none, and level 4 starts over.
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
}

void Tiluk::PantallasEntrePalabras() {
    if (fReanudar) {
        // The first word of a resumed game: no level screen, no bonus screen.
        fReanudar = false;
        return;
    }
    // The level screen opens on the first word of each level. The points screen opens from the
    // second word on.
    if ((NúmPalabra - 1) % PalabrasPorNivel() == 0) p_.frmNivel.ShowModal();
    CambiarFondo();
    if (NúmPalabra > 1) p_.frmPuntos.ShowModal();
}

void Tiluk::EmpezarPalabra() {
    Fallo = 0;
    // The word's start time comes from the monotonic clock, so changes to the wall clock do not
    // affect it.
    HoraInicio = servicios.clock.monotonicMs();
    SegúnPlural(&Tiluk::ComentarioPalabra, &Tiluk::ComentarioPalabraPlural);
    lblComentario.Visible = true;
    lblComentario.Caption = picTiluk.ToolTipText;
    tmrTiempo.Enabled = true;
    // The write test runs once per game, on the eighth word.
    if (NúmPalabra == 8) ComprobarEscritura();
}

std::int16_t Tiluk::NivelDePalabra() const {
    return static_cast<std::int16_t>((NúmPalabra - 1) / PalabrasPorNivel() + 1);
}

void Tiluk::CambiarFondo() {
    // The scenery runs through the images 2, 3, 4, 1, 5, 6, one for every five words.
    static constexpr int kEscena[] = {2, 3, 4, 1, 5, 6};
    if (NúmPalabra < 1 || NúmPalabra > 30) return;
    // For word 12 the section is 2, so image 3 (`kEscena[1]`) is hidden and image 4 is shown. For
    // word 1 the section is 0, so nothing is hidden and image 2 is shown.
    const int tramo = (NúmPalabra - 1) / 5;
    if (tramo > 0) picFondo[kEscena[tramo - 1]].Visible = false;
    picFondo[kEscena[tramo]].Visible = true;
}

}  // namespace juego
