/*
 * Runs the splash window. The constructor routes the four pictures' clicks to the form's click and
 * Salir to its own handler. Form_Load hides the main window until the player moves on. A click or
 * a key first writes the Vel counter, then shows the main window and sets fMostrarPrincipal before
 * unloading. Because of that flag, Form_QueryUnload ends the program only when the splash closes
 * some other way.
 */
#include "game/frmPresenta.h"

#include "game/Juego.h"
#include "records/Archivos.h"
#include "records/Contadores.h"

namespace juego {

frmPresenta::frmPresenta(Juego& juego)
    : Form(juego.servicios, QStringLiteral("frmPresenta")), p_(juego) {
    Picture1.Click = [this] { Picture1_Click(); };
    Picture2.Click = [this] { Picture2_Click(); };
    Picture3.Click = [this] { Picture3_Click(); };
    Picture4.Click = [this] { Picture4_Click(); };
    cmdSalir.Click = [this] { cmdSalir_Click(); };
}

void frmPresenta::Design() {
    Caption = QStringLiteral("Juego de Tiluk (pulsa una tecla)");
    ClientWidth = 9435;
    ClientHeight = 5415;
    Picture = plataforma::ArtPicture(QStringLiteral("presenta.png"));
    KeyPreview = true;
    // Two boxes per side, at x 630 and x 8310, each pair at y 1920 and 3060.
    const int lugares[4][2] = {{630, 1920}, {630, 3060}, {8310, 1920}, {8310, 3060}};
    plataforma::PictureBox* cajas[4] = {&Picture1, &Picture2, &Picture3, &Picture4};
    for (int i = 0; i < 4; ++i) {
        cajas[i]->Move(lugares[i][0], lugares[i][1], 615, 960);
        cajas[i]->SetPicture(plataforma::ArtPicture(QStringLiteral("presentaTiluk.png")));
        cajas[i]->Visible = true;
    }
    cmdSalir.Move(660, 2250, 495, 285);
    cmdSalir.Caption = QStringLiteral("Salir");
    // Cancel makes Esc press Salir.
    cmdSalir.Cancel = true;
    cmdSalir.Visible = true;
}

void frmPresenta::Form_Load() {
    fMostrarPrincipal = false;
    p_.Tiluk.Hide();
}

void frmPresenta::Form_Click() {
    EscribirVel();
    MostrarPrincipal();
}

void frmPresenta::Form_KeyPress(std::int16_t& keyAscii) {
    EscribirVel();
    // Key codes 0 and 1 still write Vel, but they leave the splash open.
    if (keyAscii > 1) MostrarPrincipal();
}

void frmPresenta::MostrarPrincipal() {
    p_.Tiluk.Show();
    // The flag must be set before Unload, since Form_QueryUnload reads it during the unload.
    fMostrarPrincipal = true;
    Unload();
}

void frmPresenta::cmdSalir_Click() {
    Unload();
}

void frmPresenta::Form_QueryUnload(std::int16_t& /*cancel*/, UnloadMode /*mode*/) {
    if (!fMostrarPrincipal) servicios.end.End();
}

void frmPresenta::EscribirVel() {
    if (!registros::EscribirContador(registros::kVel, 0))
        p_.Tiluk.ErrorDeArchivo(registros::OperaciónAtrapada::EscribirVel);
}

}  // namespace juego
