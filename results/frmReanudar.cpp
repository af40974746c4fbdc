/*
 * Lets the player pick a saved game and resume it. Form_Load keeps the current mode, time and
 * name, then lists one name per live record under a "PARTIDAS" heading. Picking a name reads that
 * record into the shared buffer and shows its fields; only a sound record is loaded into the game,
 * password included. cmdReanudar_Click requires a sound record and the matching password. It then
 * removes the record from the file and starts the game. Any close that did not resume restores the
 * kept mode, time and name, and each path erases the typed and loaded passwords.
 */
#include "results/frmReanudar.h"

#include "game/Diseno.h"
#include "game/Mensajes.h"
#include "platform/model/Secreto.h"
#include "platform/services/Services.h"
#include "records/ArchivoRegistros.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/Listas.h"
#include "records/Modos.h"
#include "records/Reanudable.h"
#include "results/Diseno.h"
#include "results/Programa.h"

namespace resultados {

using juego::kAzulOscuro;
using juego::Rótulo;
using plataforma::Alignment;
using plataforma::BorrarSecreto;
namespace c = plataforma::colores;

namespace {

const plataforma::Font kRótulo{QStringLiteral("MS Sans Serif"), 9.75, true};
const plataforma::Font kValor{QStringLiteral("MS Sans Serif"), 12, true};
const plataforma::Font kCifra{QStringLiteral("Arial"), 20.25, true};

}  // namespace

frmReanudar::frmReanudar(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmReanudar")), p_(programa) {
    lstLista.Click = [this] { lstLista_Click(); };
    txtContraseña.Click = [this] { txtContraseña_Click(); };
    cmdReanudar.Click = [this] { cmdReanudar_Click(); };
    cmdCancelar.Click = [this] { cmdCancelar_Click(); };
}

// Clicking the box erases whatever was typed, so the password is always typed whole.
void frmReanudar::txtContraseña_Click() {
    BorrarSecreto(txtContraseña.Text);
}

void frmReanudar::Design() {
    Caption = QStringLiteral("Reanudar partida");
    ClientWidth = 6675;
    ClientHeight = 6195;
    Left = -1;
    Top = -1;
    lstLista.Move(240, 570, 1785, 1260);
    lstLista.BackColor = c::Amarillo;
    lstLista.ForeColor = c::Azul;
    lstLista.Font = {QStringLiteral("MS Sans Serif"), 9.75, true};
    lstLista.Clear();
    // The heading takes index 0, so saved game i sits at list index i and Selección can be
    // ListIndex itself.
    lstLista.AddItem(QStringLiteral("PARTIDAS"));

    // The chosen game: a label and its value on dark blue.
    struct Fila {
        plataforma::Label& rótulo;
        plataforma::Label& valor;
        const char16_t* texto;
        int left, top, width, vLeft, vTop, vWidth;
    };
    const Fila filas[] = {
        {Label5, Label1, u"Nombre:", 2160, 300, 1095, 3420, 240, 2415},
        {Label6, Label2, u"Fecha:", 2280, 840, 975, 3420, 780, 2415},
        {Label16, Label17, u"Tiempo:", 2190, 1380, 1065, 3420, 1320, 2115},
        {Label4, Label9, u"Modo:", 2340, 1920, 915, 3420, 1860, 3075},
    };
    for (const Fila& f : filas) {
        Rótulo(f.rótulo, f.left, f.top, f.width, 255, QString::fromUtf16(f.texto), kRótulo,
               c::Negro, BackColor, Alignment::Right);
        // Value boxes start empty and stay so until a game is chosen.
        Rótulo(f.valor, f.vLeft, f.vTop, f.vWidth, 405, {}, kValor, c::Blanco, kAzulOscuro,
               Alignment::Center);
    }
    // The four figures, under their headings, in large type.
    const Fila cifras[] = {
        {Label7, Label3, u"Palabra", 570, 2760, 1095, 570, 3150, 1095},
        {Label10, Label11, u"Tiluks", 1980, 2760, 1095, 1980, 3150, 1095},
        {Label12, Label13, u"Plenos", 3390, 2760, 1125, 3390, 3150, 1125},
        {Label14, Label15, u"Comodines", 4830, 2760, 1215, 4830, 3150, 1245},
    };
    shpCifras.Move(390, 2610, 5865, 1260);
    shpCifras.Outline = plataforma::Shape::Form::RoundedRectangle;
    shpCifras.BorderColor = kAzulOscuro;
    shpCifras.BorderWidth = 2;
    shpCifras.Filled = false;
    shpCifras.Visible = true;
    for (const Fila& f : cifras) {
        Rótulo(f.rótulo, f.left, f.top, f.width, 255, QString::fromUtf16(f.texto), kRótulo,
               c::Negro, BackColor, Alignment::Center);
        Rótulo(f.valor, f.vLeft, f.vTop, f.vWidth, 555, {}, kCifra, c::Blanco, kAzulOscuro,
               Alignment::Center);
    }

    Rótulo(Label8, 1290, 4470, 1455, 255, QStringLiteral("Contraseña:"), kRótulo, c::Negro,
           BackColor, Alignment::Right);
    txtContraseña.Move(2910, 4410, 2445, 435);
    txtContraseña.Font = kValor;
    txtContraseña.ForeColor = c::Blanco;
    txtContraseña.BackColor = kAzulOscuro;
    BorrarSecreto(txtContraseña.Text);
    txtContraseña.PasswordChar = QLatin1Char('*');
    txtContraseña.MaxLength = 0;
    txtContraseña.Visible = true;
    BotónVerde(cmdReanudar, shpReanudar, QStringLiteral("REANUDAR"), 1350, 5430, 1425);
    cmdReanudar.Default = true;
    BotónVerde(cmdCancelar, shpCancelar, QStringLiteral("CANCELAR"), 3720, 5430, 1425);
    cmdCancelar.Cancel = true;
}

void frmReanudar::Form_Load() {
    auto& t = p_.Tiluk;
    fReanudada = false;
    // Picking a game loads it into the game state, so these are kept for Form_QueryUnload to
    // restore if no game is resumed.
    ModoAnterior = t.Modo;
    TiempoAnterior = t.Tiempo;
    NombreAnterior = t.Nombre;
    // Start with the first game chosen and not marked damaged.
    Selección = 1;
    fDañada = false;
    // The live saved games: a count that is missing, damaged or ahead of the file lists the
    // games it holds.
    último =
        registros::LeerCuentaViva<registros::RegGuardada>(registros::kUltimo, registros::kGuardar)
            .value_or(0);
    registros::ArchivoRegistros<registros::RegGuardada> archivo(registros::kGuardar);
    // A saved-games file that cannot be read is an error, never an empty list.
    if (!archivo.Abrir()) {
        t.ErrorDeArchivo(registros::OperaciónAtrapada::CargarGuardadas);
        Unload();
        return;
    }
    registros::RegGuardada& b = p_.Búferes.PartidaGuardada;
    // The list stops at the first unreadable record and trims the count, so the bounds checks
    // later accept only listed games. For example, a count of 5 with record 3 unreadable leaves
    // último at 2 and two names.
    for (int i = 1; i <= último; ++i) {
        if (!archivo.Leer(i, b)) {
            último = static_cast<std::int16_t>(i - 1);
            break;
        }
        lstLista.AddItem(registros::Texto(b.Nombre));
    }
    archivo.Cerrar();
    // The buffer still holds the last record read, password included.
    BorrarSecreto(b.Contraseña.data(), b.Contraseña.size());
    SetFocus(txtContraseña);
    // The first game is chosen only when at least one was listed.
    if (último > 0) lstLista.Select(1);
}

void frmReanudar::lstLista_Click() {
    using namespace registros;
    auto& t = p_.Tiluk;
    // The typed password is erased on each choice, so it is never tried against a different game.
    BorrarSecreto(txtContraseña.Text);
    Selección = static_cast<std::int16_t>(lstLista.ListIndex);
    // Clicking the heading moves the choice to the first game; with no games, the range check
    // below then stops it.
    if (Selección == 0) {
        lstLista.ListIndex = 1;
        Selección = 1;
    }
    // An index outside the listed games changes nothing, and the previous details stay.
    if (Selección < 1 || Selección > último) return;
    ArchivoRegistros<RegGuardada> archivo(kGuardar);
    RegGuardada& r = p_.Búferes.PartidaGuardada;
    // Leer runs only if Abrir succeeded; the file is closed either way.
    const bool leída = archivo.Abrir() && archivo.Leer(Selección, r);
    archivo.Cerrar();
    fDañada = !leída || !PartidaJugable(r);
    // The numbers are read even for a damaged record, so its details can still be shown.
    const PartidaLeída g = LeerNúmeros(r);
    // Only a sound record goes into the game, and its password to the game alone.
    if (!fDañada) t.TomarPartidaGuardada(g, r);
    BorrarSecreto(r.Contraseña.data(), r.Contraseña.size());
    // A record that could not be read leaves the previous game's details on screen; a read but
    // damaged one is shown, and Reanudar refuses it.
    if (!leída) return;
    Label1.Caption = SinBlancos(Texto(r.Nombre));
    Label2.Caption = SinBlancos(Texto(r.Fecha));
    Label3.Caption = QString::number(g.NúmPalabra);
    Label11.Caption = QString::number(g.puntos);
    Label13.Caption = QString::number(g.plenos);
    Label15.Caption = QString::number(g.comodines);
    // A mode or time with no text leaves that box as it was.
    if (const auto modo = NombreDeModo(g.Modo)) Label9.Caption = *modo;
    if (const auto tiempo = TextoDeTiempo(g.Tiempo)) Label17.Caption = *tiempo;
}

void frmReanudar::Aviso(const char16_t* texto, const char16_t* título) {
    servicios.dialogs.messageBox(QString::fromUtf16(texto), plataforma::Dialogs::OkOnly,
                                 QString::fromUtf16(título));
}

void frmReanudar::cmdReanudar_Click() {
    auto& t = p_.Tiluk;
    if (Selección < 1 || Selección > último) return;  // no saved game to resume
    if (fDañada) {
        Aviso(juego::aviso::kPartidaDañada, juego::aviso::kTítuloReanudar);
        return;
    }
    if (txtContraseña.Text->isEmpty()) {
        Aviso(juego::aviso::kEscribeContraseña, juego::aviso::kTítuloContraseña);
        SetFocus(txtContraseña);
        return;
    }
    // fDañada is false here, so t.Contraseña was loaded from this very record; the typed text is
    // compared without its blanks.
    if (registros::VistaSinBlancos(txtContraseña.Text()) != t.Contraseña) {
        Aviso(juego::aviso::kContraseñaIncorrecta, juego::aviso::kTítuloContraseña);
        BorrarSecreto(txtContraseña.Text);
        SetFocus(txtContraseña);
        return;
    }
    // After a trapped failure in this run, the player's files are left as they are.
    if (t.fSalirError || !registros::QuitarGuardada(Selección, último)) {
        t.ErrorDeArchivo(registros::OperaciónAtrapada::ReanudarPartida);
        Unload();
        return;
    }
    // The record is gone from the file, so the count drops; when no game is left, the resume menu
    // entry is switched off.
    --último;
    if (último == 0) t.mnuReanudar.Enabled = false;
    // Re-selects the mode and time loaded from the record before the game restarts.
    t.ElegirModo(t.Modo);
    t.ElegirTiempo(t.Tiempo);
    t.NuevoReanudar();
    // Marks the resume so Form_QueryUnload keeps the loaded game instead of restoring the old one.
    fReanudada = true;
    Unload();
}

void frmReanudar::Form_QueryUnload(std::int16_t& /*cancel*/, UnloadMode /*mode*/) {
    auto& t = p_.Tiluk;
    // Cancelling, a refused resume or a file error all land here and put the previous mode, time
    // and name back.
    if (!fReanudada) {
        t.Modo = ModoAnterior;
        t.Tiempo = TiempoAnterior;
        t.Nombre = NombreAnterior;
    }
    // The password is kept nowhere once the dialog is gone.
    BorrarSecreto(txtContraseña.Text);
    BorrarSecreto(t.Contraseña);
}

}  // namespace resultados
