#include "results/frmÚltimas.h"

#include <algorithm>
#include "game/Diseno.h"

#include "game/Programa.h"
#include "records/ArchivoRegistros.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "results/Diseno.h"
#include "results/Imprimir.h"

namespace resultados {

namespace {

void Figura(PictureBox& p, int left, int top) {
    p.Move(left, top, 555, 900);
    p.SetPicture(plataforma::ArtPicture(QStringLiteral("tilukPequeno.png")));
    p.Visible = true;
}

}  // namespace

frmÚltimas::frmÚltimas(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmÚltimas")), p_(programa) {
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
    for (int k = 1; k <= 10; ++k) {
        const int top = 2040 + 510 * (k - 1);
        Celda(lblPalabra[k], 90, top, 1020);
        Celda(lblNombre[k], 1200, top, 1995);
        Celda(lblTiluks[k], 3300, top, 1020);
        Celda(lblPlenos[k], 4410, top, 1020);
        Celda(lblModo[k], 5520, top, 2595);
        Celda(lblTiempo[k], 8220, top, 1440);
        Celda(lblFecha[k], 9750, top, 1575);
    }
    BotónVerde(cmdAceptar, shpAceptar, QStringLiteral("ACEPTAR"), 3630, 2130, 1425);
    cmdAceptar.Default = true;
    cmdAceptar.Cancel = true;
    BotónVerde(cmdImprimir, shpImprimir, QStringLiteral("IMPRIMIR"), 6270, 2130, 1425);
    Figura(Picture1, 90, 360);
    Figura(Picture2, 10680, 360);
}

void frmÚltimas::Form_Load() {
    TopBotones = 2070;
    AltoVentana = 3285;
    cmdAceptar.Top = 2130;
    cmdImprimir.Top = 2130;
    shpAceptar.Top = 2070;
    shpImprimir.Top = 2070;
    AltoExterior(*this, AltoVentana);
    for (int k = 1; k <= 10; ++k) {
        for (Label* l : {&lblPalabra[k], &lblNombre[k], &lblTiluks[k], &lblPlenos[k], &lblModo[k],
                         &lblTiempo[k], &lblFecha[k]})
            l->Visible = false;
    }
    const auto falla = [this] {
        p_.Tiluk.ErrorDeArchivo(registros::OperaciónAtrapada::CargarÚltimas);
    };
    const auto leída =
        registros::LeerCuentaViva<registros::RegÚltima>(registros::kUltPart, registros::kPart);
    if (!leída) return falla();
    // The list keeps ten games; whatever a count says beyond that is never listed.
    UltPart = std::min<std::int16_t>(*leída, 10);
    if (UltPart == 0) return;
    registros::RegÚltima& R = p_.Búferes.ÚltimaPartida;
    registros::ArchivoRegistros<registros::RegÚltima> archivo(registros::kPart);
    if (!archivo.Abrir()) return falla();
    for (Fila = 1; Fila <= UltPart; ++Fila) {
        AñadirFila();
        if (!archivo.Leer(Fila, R)) return falla();
        lblModo[Fila].Caption =
            registros::NombreDeModo(registros::Número(R.Modo)).value_or(QString());
        lblPalabra[Fila].Caption = registros::Texto(R.Palabra).trimmed();
        lblNombre[Fila].Caption = registros::Texto(R.Nombre).trimmed();
        lblTiluks[Fila].Caption = registros::Texto(R.puntos).trimmed();
        lblPlenos[Fila].Caption = registros::Texto(R.plenos).trimmed();
        lblTiempo[Fila].Caption = registros::Texto(R.Tiempo).trimmed();
        lblFecha[Fila].Caption = registros::Texto(R.Fecha).trimmed();
    }
    archivo.Cerrar();
}

void frmÚltimas::AñadirFila() {
    TopBotones = static_cast<std::int16_t>(TopBotones + 510);
    AltoVentana = static_cast<std::int16_t>(AltoVentana + 510);
    cmdAceptar.Top = TopBotones + 60;
    shpAceptar.Top = TopBotones;
    cmdImprimir.Top = TopBotones + 60;
    shpImprimir.Top = TopBotones;
    AltoExterior(*this, AltoVentana);
    for (Label* l : {&lblPalabra[Fila], &lblNombre[Fila], &lblTiluks[Fila], &lblPlenos[Fila],
                     &lblModo[Fila], &lblTiempo[Fila], &lblFecha[Fila]})
        l->Visible = true;
}

void frmÚltimas::cmdImprimir_Click() {
    // A cancelled dialog, or a print that could not be made, leaves the list open.
    if (Imprimir(*this)) Unload();
}

}  // namespace resultados
