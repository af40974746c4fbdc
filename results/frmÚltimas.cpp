/*
 * Shows the list of recent games. Design places seven column headings at fixed twip offsets, with
 * a column of cells under each, plus two buttons and two pictures. Form_Load resets the layout and
 * reads the count of games, capping it at ten. It then reads each record into the program's shared
 * buffer and adds one row per record, which pushes the buttons down and makes the window taller. A
 * failure at any step is reported through the main game's file-error handler, and the load stops
 * with the rows added so far. Print closes the list only when printing succeeds.
 */
#include "results/frmÚltimas.h"

#include <algorithm>
#include "game/Diseno.h"

#include "records/ArchivoRegistros.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/Modos.h"
#include "results/Diseno.h"
#include "results/Imprimir.h"
#include "results/Programa.h"

namespace resultados {

frmÚltimas::frmÚltimas(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmÚltimas")), p_(programa) {
    // The lambdas capture this, so each click reaches the handlers of this form instance.
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
    cmdImprimir.Click = [this] { cmdImprimir_Click(); };
}

void frmÚltimas::Design() {
    Caption = QStringLiteral(
        "Últimas partidas (debes acertar al menos 5 palabras para entrar en este cuadro)");
    ClientWidth = 11415;
    AltoExterior(*this, 3285);
    BackColor = juego::kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("ultimas.png"));
    Cabecera(Label1, 90, 1035, QStringLiteral("Palabra"));
    Cabecera(Label2, 1200, 1995, QStringLiteral("Nombre"));
    Cabecera(Label3, 3300, 1020, QStringLiteral("Tiluks"));
    Cabecera(Label4, 4410, 1020, QStringLiteral("Plenos"));
    Cabecera(Label5, 5520, 2595, QStringLiteral("Modo"));
    Cabecera(Label6, 8220, 1425, QStringLiteral("Tiempo"));
    Cabecera(Label7, 9750, 1575, QStringLiteral("Fecha"));
    // Each cell column starts at the same left offset as its heading, so rows line up under their
    // headings.
    Celdas(lblPalabra, 90, 1020);
    Celdas(lblNombre, 1200, 1995);
    Celdas(lblTiluks, 3300, 1020);
    Celdas(lblPlenos, 4410, 1020);
    Celdas(lblModo, 5520, 2595);
    Celdas(lblTiempo, 8220, 1440);
    Celdas(lblFecha, 9750, 1575);
    BotónAceptar(cmdAceptar, shpAceptar, 3630, 2130);
    BotónVerde(cmdImprimir, shpImprimir, QStringLiteral("IMPRIMIR"), 6270, 2130, 1425);
    Figura(Picture1, 90, 360);
    Figura(Picture2, 10680, 360);
}

void frmÚltimas::Form_Load() {
    // Both values are reset on every load, before any row is added, so every opening starts from
    // the same button position and window height.
    TopBotones = 2070;
    AltoVentana = 3285;
    ColocarBotones(TopBotones, {{&cmdAceptar, &shpAceptar}, {&cmdImprimir, &shpImprimir}});
    AltoExterior(*this, AltoVentana);
    EsconderFilas(
        {&lblPalabra, &lblNombre, &lblTiluks, &lblPlenos, &lblModo, &lblTiempo, &lblFecha});
    // Every early return below goes through this report, tagged with the load operation, so the
    // user is told about any failed step.
    const auto falla = [this] {
        p_.Tiluk.ErrorDeArchivo(registros::OperaciónAtrapada::CargarÚltimas);
    };
    // The screen counts on its count file: a missing one, or one holding no number, is
    // reported; any number is then held to the games the file holds.
    if (!registros::LeerContador(registros::kUltPart)) return falla();
    const auto leída =
        registros::LeerCuentaViva<registros::RegÚltima>(registros::kUltPart, registros::kPart);
    if (!leída) return falla();
    // The list keeps ten games; whatever a count says beyond that is never listed.
    UltPart = std::min<std::int16_t>(*leída, 10);
    // With no games nothing is opened or read, and no error is reported.
    if (UltPart == 0) return;
    // R aliases the program's shared buffer, so each read overwrites the previous record.
    registros::RegÚltima& R = p_.Búferes.ÚltimaPartida;
    registros::ArchivoRegistros<registros::RegÚltima> archivo(registros::kPart);
    if (!archivo.Abrir()) return falla();
    // Fila is a member because AñadirFila uses it to pick the row's labels, so it must already
    // hold the current row when AñadirFila is called. Rows count from 1.
    for (Fila = 1; Fila <= UltPart; ++Fila) {
        // The row is added before its record is read, so its labels exist when the captions are
        // set.
        AñadirFila();
        if (!archivo.Leer(Fila, R)) return falla();
        // A mode number with no name gives an empty caption rather than an error.
        lblModo[Fila].Caption =
            registros::NombreDeModo(registros::Número(R.Modo)).value_or(QString());
        lblPalabra[Fila].Caption = registros::SinBlancos(registros::Texto(R.Palabra));
        lblNombre[Fila].Caption = registros::SinBlancos(registros::Texto(R.Nombre));
        lblTiluks[Fila].Caption = registros::SinBlancos(registros::Texto(R.puntos));
        lblPlenos[Fila].Caption = registros::SinBlancos(registros::Texto(R.plenos));
        lblTiempo[Fila].Caption = registros::SinBlancos(registros::Texto(R.Tiempo));
        lblFecha[Fila].Caption = registros::SinBlancos(registros::Texto(R.Fecha));
    }
    archivo.Cerrar();
}

void frmÚltimas::AñadirFila() {
    // Passes both buttons and the seven labels of row Fila, together with the running button top
    // and window height, to the shared row-adding helper.
    resultados::AñadirFila(*this, TopBotones, AltoVentana,
                           {{&cmdAceptar, &shpAceptar}, {&cmdImprimir, &shpImprimir}},
                           {&lblPalabra[Fila], &lblNombre[Fila], &lblTiluks[Fila], &lblPlenos[Fila],
                            &lblModo[Fila], &lblTiempo[Fila], &lblFecha[Fila]});
}

void frmÚltimas::cmdImprimir_Click() {
    // A cancelled dialog, or a print that could not be made, leaves the list open.
    if (Imprimir(*this)) Unload();
}

}  // namespace resultados
