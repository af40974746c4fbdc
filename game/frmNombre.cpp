/*
 * Asks for the player's name. Accept simply unloads the form. Form_QueryUnload then fills in a
 * default for an empty box and always passes the result to PonerNombre. NombrePlural tests a name
 * for joining words.
 */
#include "game/frmNombre.h"

#include "game/Diseno.h"
#include "game/Juego.h"

namespace juego {

frmNombre::frmNombre(Juego& juego) : Form(juego.servicios, QStringLiteral("frmNombre")), p_(juego) {
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
}

void frmNombre::Design() {
    Caption = QStringLiteral("Nombre del jugador");
    ClientWidth = 4875;
    ClientHeight = 1755;
    Left = 3105;
    Top = 1125;
    BackColor = kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("nombre.png"));
    txtNombre.Move(1200, 270, 2325, 405);
    txtNombre.Font = {QStringLiteral("MS Sans Serif"), 13.5, true};
    txtNombre.ForeColor = plataforma::colores::Blanco;
    txtNombre.BackColor = kAzulOscuro;
    txtNombre.Text = QString();
    // Names are limited to 14 characters in the text box.
    txtNombre.MaxLength = 14;
    BotónAceptar(cmdAceptar, shpAceptar, 1680, 1020);
}

bool NombrePlural(const QString& nombre) {
    // The spaces on both sides mean only whole joining words count. "Ana Y Luis" is plural, but
    // "Yolanda" is not.
    for (const QString& enlace :
         {QStringLiteral(" y "), QStringLiteral(" e "), QStringLiteral(" o ")}) {
        if (nombre.contains(enlace, Qt::CaseInsensitive)) return true;
    }
    return false;
}

void frmNombre::Form_QueryUnload(std::int16_t& /*cancel*/, UnloadMode /*mode*/) {
    auto& t = p_.Tiluk;
    // With an empty box, the name becomes "Anónimo" when t.anónimo is empty and t.Nombre
    // otherwise. cancel is never set, so this handler never stops the close.
    if (txtNombre.Text->isEmpty())
        txtNombre.Text = t.anónimo.isEmpty() ? QStringLiteral("Anónimo") : t.Nombre;
    t.PonerNombre(txtNombre.Text);
}

}  // namespace juego
