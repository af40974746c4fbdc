#include "game/Tiluk.h"

// Tiluk's animations: chains of one-shot timers. Each step switches its own timer off and the
// next one on; nothing else stops a chain once it has started, not even a new game. Every
// frame is loaded from its bitmap at the moment the step runs.

namespace juego {

using plataforma::LoadPicture;

namespace {

void Mostrar(PictureBox& caja, const char* dibujo) {
    caja.SetPicture(LoadPicture(QString::fromLatin1(dibujo)));
}

// A step of the fall or the anger: the figure below the precipice moves and changes.
void Colocar(PictureBox& caja, int left, int top, const char* dibujo) {
    caja.Visible = false;
    caja.Left = left;
    caja.Top = top;
    Mostrar(caja, dibujo);
    caja.Visible = true;
}

}  // namespace

// The jump after a word solved without a failure: four jumps of three frames.
void Tiluk::IniciarSalto() {
    if (Fallo == 0) SaltoTiluk1.Enabled = true;
}

void Tiluk::SaltoTiluk1_Timer() {
    ++NúmSaltos;
    Mostrar(picTiluk, "Tiluk9.bmp");
    SaltoTiluk1.Enabled = false;
    SaltoTiluk2.Enabled = true;
}

void Tiluk::SaltoTiluk2_Timer() {
    Mostrar(picTiluk, "Tiluk10.bmp");
    SaltoTiluk2.Enabled = false;
    SaltoTiluk3.Enabled = true;
}

void Tiluk::SaltoTiluk3_Timer() {
    Mostrar(picTiluk, "Tiluk1.bmp");
    SaltoTiluk3.Enabled = false;
    if (NúmSaltos != 4) {
        SaltoTiluk1.Enabled = true;
    } else {
        NúmSaltos = 0;
    }
}

// The anguish at the sixth failure; letters and wildcard clicks wait while it runs.
void Tiluk::AngustiaTiluk1_Timer() {
    picTiluk.Top = -90;
    ++NúmAngustia;
    Mostrar(picTiluk, "Tiluk11.bmp");
    AngustiaTiluk1.Enabled = false;
    if (NúmAngustia != 4) {
        AngustiaTiluk2.Enabled = true;
    } else {
        NúmAngustia = 0;
    }
}

void Tiluk::AngustiaTiluk2_Timer() {
    Mostrar(picTiluk, "Tiluk12.bmp");
    AngustiaTiluk2.Enabled = false;
    AngustiaTiluk1.Enabled = true;
}

// The fall down the precipice at the seventh failure, ending with Tiluk's remark.
void Tiluk::CaídaTiluk1_Timer() {
    lblComentCaída.Visible = true;
    picTiluk.Visible = false;
    Picture5.Visible = true;
    CaídaTiluk1.Enabled = false;
    CaídaTiluk2.Enabled = true;
}

void Tiluk::CaídaTiluk2_Timer() {
    Picture5.Visible = false;
    Picture5.Top = 2460;
    Picture5.Visible = true;
    CaídaTiluk2.Enabled = false;
    CaídaTiluk3.Enabled = true;
}

void Tiluk::CaídaTiluk3_Timer() {
    Picture5.Visible = false;
    Picture5.Top = 3690;
    Picture5.Visible = true;
    CaídaTiluk3.Enabled = false;
    CaídaTiluk4.Enabled = true;
}

void Tiluk::CaídaTiluk4_Timer() {
    Picture5.Visible = false;
    Colocar(Picture1, 9060, 5310, "Tiluk8.bmp");
    CaídaTiluk4.Enabled = false;
    CaídaTiluk5.Enabled = true;
}

void Tiluk::CaídaTiluk5_Timer() {
    Picture1.Left = 9660;
    Picture1.Top = 5410;
    Mostrar(Picture1, "Tiluk13.bmp");
    SegúnPlural(&Tiluk::ComentarioCaída, &Tiluk::ComentarioCaídaPlural);
    lblComentCaída.Caption = Picture1.ToolTipText;
    CaídaTiluk5.Enabled = false;
    // At the fourth fall only the label keeps the remark, and Tiluk gets angry.
    if (Caídas == 4) {
        Picture1.ToolTipText = QString();
        EnfadoTiluk1.Enabled = true;
    }
}

// The anger after the fourth fall: Tiluk sits up, stamps, fumes and walks off for good.
void Tiluk::EnfadoTiluk1_Timer() {
    Colocar(Picture1, 9300, 6610, "Tiluk15.bmp");
    EnfadoTiluk1.Enabled = false;
    EnfadoTiluk2.Enabled = true;
}

void Tiluk::EnfadoTiluk2_Timer() {
    Colocar(Picture1, 9760, 5410, "Tiluk16.bmp");
    EnfadoTiluk2.Enabled = false;
    EnfadoTiluk3.Enabled = true;
}

void Tiluk::EnfadoTiluk3_Timer() {
    Colocar(Picture1, 9460, 5410, "Tiluk14.bmp");
    EnfadoTiluk3.Enabled = false;
    EnfadoTiluk4.Enabled = true;
}

void Tiluk::EnfadoTiluk4_Timer() {
    Colocar(Picture1, 10600, 5410, "Tiluk17.bmp");
    EnfadoTiluk4.Enabled = false;
    EnfadoTiluk5.Enabled = true;
}

// Stays switched on: Tiluk is gone until the program starts again.
void Tiluk::EnfadoTiluk5_Timer() {
    Picture1.Visible = false;
}

}  // namespace juego
