/*
 * Shows one mode's honour board, chosen by ModoHonor. Form_Load lays the window out empty, then
 * adds a row per counted place, read from the board file into that mode's buffer, and the window
 * grows with each row. Only a full board of ten shows RESTABLECER, which blanks the board's files
 * and closes. IMPRIMIR closes only after a print is made. A file failure is reported through
 * ErrorDeArchivo under its operation, leaving the rows already shown.
 */
#include "results/frmCuadro.h"

#include <algorithm>
#include "game/Diseno.h"

#include "records/ArchivoRegistros.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/Listas.h"
#include "results/Diseno.h"
#include "results/Imprimir.h"
#include "results/Programa.h"

namespace resultados {

namespace c = plataforma::colores;

namespace {

constexpr plataforma::Color kNaranjaOscuro = 0xE06000;

}  // namespace

frmCuadro::frmCuadro(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmCuadro")), p_(programa) {
    // The handlers are bound once at construction; Design only sets the look.
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
    cmdRestablecer.Click = [this] { cmdRestablecer_Click(); };
    cmdImprimir.Click = [this] { cmdImprimir_Click(); };
}

void frmCuadro::Design() {
    Caption = QStringLiteral("Cuadro de honor");
    ClientWidth = 10950;
    // The same starting height that Form_Load restores on each load.
    AltoExterior(*this, 3285);
    BackColor = juego::kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("cuadro.png"));
    juego::Rótulo(Label1, 2580, 240, 5595, 525, QStringLiteral("CUADRO DE HONOR"),
                  {QStringLiteral("Arial"), 24, true}, c::Negro, juego::kVerdeBotón,
                  plataforma::Alignment::Center);
    Label1.Bordered = true;
    juego::Rótulo(Label2, 3540, 930, 3705, 525, {}, {QStringLiteral("Arial"), 18, true}, c::Blanco,
                  kNaranjaOscuro, plataforma::Alignment::Center);
    Label2.Bordered = true;
    Cabecera(Label3, 780, 1425, QStringLiteral("Tiluks"));
    Cabecera(Label4, 2520, 2205, QStringLiteral("Nombre"));
    Cabecera(Label5, 5040, 1215, QStringLiteral("Plenos"));
    Cabecera(Label6, 6570, 1635, QStringLiteral("Tiempo"));
    Cabecera(Label7, 8520, 1575, QStringLiteral("Fecha"));
    Celdas(lblTiluks, 780, 1425);
    Celdas(lblNombre, 2520, 2205);
    Celdas(lblPlenos, 5040, 1215);
    Celdas(lblTiempo, 6570, 1635);
    Celdas(lblFecha, 8520, 1575);
    BotónAceptar(cmdAceptar, shpAceptar, 2820, 2130);
    BotónVerde(cmdRestablecer, shpRestablecer, QStringLiteral("RESTABLECER"), 4680, 2130, 1485);
    BotónVerde(cmdImprimir, shpImprimir, QStringLiteral("IMPRIMIR"), 6600, 2130, 1425);
    Figura(Picture1, 780, 270);
    Figura(Picture2, 9480, 240);
}

void frmCuadro::Form_Load() {
    // Both are reset on every load because each added row raised them by 510; without this, a
    // reopened board would start below where the last one ended.
    TopBotones = 2070;
    AltoVentana = 3285;
    // Restablecer stays hidden unless the load finds exactly ten places.
    cmdRestablecer.Visible = false;
    shpRestablecer.Visible = false;
    ColocarBotones(TopBotones, {{&cmdRestablecer, &shpRestablecer},
                                {&cmdAceptar, &shpAceptar},
                                {&cmdImprimir, &shpImprimir}});
    AltoExterior(*this, AltoVentana);
    EsconderFilas({&lblTiluks, &lblNombre, &lblPlenos, &lblTiempo, &lblFecha});
    // A ModoHonor outside 1-5 leaves the board empty and untitled.
    if (const auto fila = DelModo(p_.Tiluk.ModoHonor)) CargarCuadro(*fila);
}

void frmCuadro::CargarCuadro(const FilaCuadro& fila) {
    const auto falla = [this] {
        p_.Tiluk.ErrorDeArchivo(registros::OperaciónAtrapada::CargarCuadro);
    };
    Label2.Caption = registros::NombreDeModo(fila.modo).value_or(QString());
    // The screen counts on its count file: a missing one, or one holding no number, is
    // reported; any number is then held to the places the board holds.
    if (!registros::LeerContador(fila.archivos.contador)) return falla();
    const auto leída = registros::LeerCuentaViva<registros::RegCuadro>(fila.archivos.contador,
                                                                       fila.archivos.tablero);
    if (!leída) return falla();
    // A live count of 12 shows 10 rows; 4 shows 4.
    fila.cuenta = std::min(*leída, kPlazas);
    // An empty board lists no row and never opens the board file.
    if (fila.cuenta == 0) return;
    registros::RegCuadro& R = fila.archivos.Búfer(p_.Búferes);
    registros::ArchivoRegistros<registros::RegCuadro> B(fila.archivos.tablero);
    if (!B.Abrir()) return falla();
    // Fila is a member because AñadirFila reads it to pick the row's cells.
    for (Fila = 1; Fila <= fila.cuenta; ++Fila) {
        AñadirFila();
        if (!B.Leer(Fila, R)) return falla();
        // SinBlancos removes the blanks that pad each fixed-width field.
        lblTiluks[Fila].Caption = registros::SinBlancos(registros::Texto(R.puntos));
        lblNombre[Fila].Caption = registros::SinBlancos(registros::Texto(R.Nombre));
        lblPlenos[Fila].Caption = registros::SinBlancos(registros::Texto(R.plenos));
        lblTiempo[Fila].Caption = registros::SinBlancos(registros::Texto(R.Tiempo));
        lblFecha[Fila].Caption = registros::SinBlancos(registros::Texto(R.Fecha));
    }
    B.Cerrar();
    // A board with fewer than ten places cannot be reset from here.
    if (fila.cuenta == kPlazas) {
        cmdRestablecer.Visible = true;
        shpRestablecer.Visible = true;
    }
}

void frmCuadro::AñadirFila() {
    resultados::AñadirFila(
        *this, TopBotones, AltoVentana,
        {{&cmdRestablecer, &shpRestablecer},
         {&cmdAceptar, &shpAceptar},
         {&cmdImprimir, &shpImprimir}},
        {&lblTiluks[Fila], &lblNombre[Fila], &lblPlenos[Fila], &lblTiempo[Fila], &lblFecha[Fila]});
}

void frmCuadro::cmdRestablecer_Click() {
    // The window closes even when the mode is unknown and nothing was reset.
    if (const auto fila = DelModo(p_.Tiluk.ModoHonor)) Restablecer(*fila);
    Unload();
}

void frmCuadro::Restablecer(const FilaCuadro& fila) {
    // These files are counted on; should they fail, the program still does not end abruptly.
    const auto falla = [this] {
        p_.Tiluk.ErrorDeArchivo(registros::OperaciónAtrapada::RestablecerCuadro);
    };
    // The screen's count is zeroed before the files are touched, so it reads 0 even when the reset
    // fails.
    fila.cuenta = 0;
    if (!registros::RestablecerCuadro(fila.archivos, fila.archivos.Búfer(p_.Búferes))) falla();
}

void frmCuadro::cmdImprimir_Click() {
    // A cancelled dialog, or a print that could not be made, leaves the board open.
    if (Imprimir(*this)) Unload();
}

}  // namespace resultados
