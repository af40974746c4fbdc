/*
 * Saves the game in play under a password. Design builds a date box the player cannot edit and two
 * masked password boxes. cmdGuardar_Click requires the password, then the same text in both boxes,
 * and only then calls Grabar. Grabar copies the game's numbers, name, date and password, with the
 * values read from frmCastellano and frmInglés, into the shared buffer and appends the record. The
 * password is copied into Tiluk before the checks. Each refusal, failure or success erases it
 * again, and Form_Unload wipes the game's copy and both boxes when the dialog closes.
 */
#include "results/frmGuardar.h"

#include "game/Diseno.h"
#include "game/Mensajes.h"
#include "platform/model/Secreto.h"
#include "platform/services/Services.h"
#include "platform/services/TimeText.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Listas.h"
#include "results/Diseno.h"
#include "results/Programa.h"

namespace resultados {

using juego::kAzulOscuro;
using plataforma::Alignment;
using plataforma::BorrarSecreto;

namespace {

const plataforma::Font kCaja{QStringLiteral("MS Sans Serif"), 12, true};
const plataforma::Font kRótulo{QStringLiteral("MS Sans Serif"), 9.75, true};

// An editable, white-on-dark-blue box 2115 wide; MaxLength 10 caps what each box takes.
void Caja(plataforma::TextBox& t, int left, int top, int height) {
    t.Move(left, top, 2115, height);
    t.Font = kCaja;
    t.ForeColor = plataforma::colores::Blanco;
    t.BackColor = kAzulOscuro;
    t.Text = QString();
    t.MaxLength = 10;
    t.Locked = false;
    t.Enabled = true;
    t.Visible = true;
}

}  // namespace

frmGuardar::frmGuardar(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmGuardar")), p_(programa) {
    cmdGuardar.Click = [this] { cmdGuardar_Click(); };
    cmdCancelar.Click = [this] { cmdCancelar_Click(); };
}

void frmGuardar::Design() {
    Caption = QStringLiteral("Guardar partida");
    ClientWidth = 4680;
    ClientHeight = 3270;
    Left = 270;
    Top = 435;
    juego::Rótulo(Label1, 630, 330, 1125, 225, QStringLiteral("Fecha:"), kRótulo,
                  plataforma::colores::Negro, BackColor, Alignment::Right);
    Caja(txtFecha, 1860, 210, 465);
    // Built like the other boxes, then locked and disabled, so the date can be seen but not
    // changed.
    txtFecha.Locked = true;
    txtFecha.Enabled = false;
    txtFecha.Alignment = Alignment::Center;
    juego::Rótulo(Label2, 300, 1050, 1455, 255, QStringLiteral("Contraseña:"), kRótulo,
                  plataforma::colores::Negro, BackColor, Alignment::Right);
    Caja(txtContraseña, 1860, 960, 420);
    txtContraseña.PasswordChar = QLatin1Char('*');
    juego::Rótulo(Label3, 300, 1590, 1455, 555, QStringLiteral("Repite la contraseña:"), kRótulo,
                  plataforma::colores::Negro, BackColor, Alignment::Right);
    Caja(txtContrarep, 1860, 1650, 420);
    txtContrarep.PasswordChar = QLatin1Char('*');
    BotónVerde(cmdGuardar, shpAceptar, QStringLiteral("GUARDAR"), 510, 2490, 1425);
    // Default and Cancel tie the form's accept and cancel keys to these two buttons.
    cmdGuardar.Default = true;
    BotónVerde(cmdCancelar, shpCancelar, QStringLiteral("CANCELAR"), 2670, 2490, 1425);
    cmdCancelar.Cancel = true;
}

void frmGuardar::Form_Load() {
    // The date comes from the services clock, and Grabar later writes this same text into the game
    // and the record.
    txtFecha.Text = plataforma::FechaTexto(servicios.clock.now().date());
    SetFocus(txtContraseña);
}

void frmGuardar::Form_Unload() {
    // A password is kept nowhere once the dialog is gone.
    BorrarSecreto(p_.Tiluk.Contraseña);
    BorrarSecreto(txtContraseña.Text);
    BorrarSecreto(txtContrarep.Text);
}

// Also erases the password copied into the game, because cmdGuardar_Click copies it there before
// any check can refuse it.
void frmGuardar::Aviso(const char16_t* texto) {
    BorrarSecreto(p_.Tiluk.Contraseña);
    servicios.dialogs.messageBox(QString::fromUtf16(texto), plataforma::Dialogs::OkOnly,
                                 p_.Tiluk.Nombre + QStringLiteral("..."));
}

void frmGuardar::cmdGuardar_Click() {
    auto& t = p_.Tiluk;
    // The copy is made first; each return below erases it, through Aviso or directly.
    t.Contraseña = txtContraseña.Text;
    if (txtContraseña.Text->isEmpty()) {
        Aviso(juego::aviso::kEscribirContraseña);
        // With no first password, the repeat is cleared as well, so both are typed afresh.
        BorrarSecreto(txtContrarep.Text);
        SetFocus(txtContraseña);
        return;
    }
    if (txtContrarep.Text->isEmpty()) {
        // The first password stays; only the missing repeat is asked for.
        Aviso(juego::aviso::kRepetirContraseña);
        SetFocus(txtContrarep);
        return;
    }
    if (txtContraseña.Text != txtContrarep.Text) {
        Aviso(juego::aviso::kContraseñasDistintas);
        // On a mismatch both boxes are emptied, since the wrong one cannot be told apart.
        BorrarSecreto(txtContraseña.Text);
        BorrarSecreto(txtContrarep.Text);
        SetFocus(txtContraseña);
        return;
    }
    // After a trapped failure in this run, the player's files are left as they are.
    if (t.fSalirError || !Grabar()) {
        BorrarSecreto(t.Contraseña);
        t.ErrorDeArchivo(registros::OperaciónAtrapada::GuardarPartida);
        Unload();  // a failed save closes the dialog too
        return;
    }
    // The password is erased before TerminarGuardada ends the saved game.
    BorrarSecreto(t.Contraseña);
    t.TerminarGuardada();
    Unload();
}

bool frmGuardar::Grabar() {
    using namespace registros;
    auto& t = p_.Tiluk;
    // The record and the game carry the date shown in the dialog.
    t.Fecha = txtFecha.Text;
    RegGuardada& r = p_.Búferes.PartidaGuardada;
    PonerNúmero(r.NúmPalabra, t.NúmPalabra);
    PonerNúmero(r.Modo, t.Modo);
    PonerNúmero(r.Alter, t.Alter);
    PonerNúmero(r.Tiempo, t.Tiempo);
    PonerNúmero(r.puntos, t.puntos);
    PonerNúmero(r.plenos, t.plenos);
    // The wildcards are stored as the bytes CampoComodines builds from them.
    PonerBytes(r.comodines, CampoComodines(t.comodines));
    PonerTexto(r.Nombre, t.Nombre);
    PonerTexto(r.Fecha, t.Fecha);
    PonerSecreto(r.Contraseña, t.Contraseña);
    // These two values come from the language forms, not from the game state.
    PonerNúmero(r.Aleator, p_.frmCastellano.Aleator);
    PonerNúmero(r.Alea, p_.frmInglés.Alea);
    // último is passed in to AñadirGuardada as the record and count to write.
    const bool grabada = AñadirGuardada(r, último);
    // The buffer keeps the game, not its password.
    plataforma::BorrarSecreto(r.Contraseña.data(), r.Contraseña.size());
    // The buffer is wiped before returning, whether or not the save succeeded.
    return grabada;
}

}  // namespace resultados
