/*
 * Lays out the rules screen from data. Design draws four pale yellow boxes and two help tiles. It
 * then walks kSitios, which gives each numbered label its place, style and font size, and fetches
 * the label's text from kTextosNormas by number. Etiqueta maps a 1-based label number to its
 * member label, so the table and the text list only need numbers.
 */
#include "game/frmNormas.h"

#include "game/Diseno.h"
#include "game/Juego.h"
#include "game/TextosAyuda.h"

namespace juego {

namespace c = plataforma::colores;

namespace {

// The pale yellow of the boxes.
constexpr plataforma::Color kAmarilloPálido = 0xFFFFC0;

// The style picks colours: Título is white on blue and centred, Encabezado is white on dark blue,
// and Modo and Cuerpo are black on pale yellow. Every style except Cuerpo is bold.
enum class Estilo { Título, Encabezado, Modo, Cuerpo };

// etiqueta is the 1-based label number used both by Etiqueta and for the text lookup.
struct Sitio {
    int etiqueta;
    int left, top, width, height;
    Estilo estilo;
    double tamaño;
};

// Our sans serif is a little wider than the one the page was drawn for: a few texts take one
// line more, so the right column starts with the others and some labels are a line taller.
constexpr Sitio kSitios[] = {
    {1, 2580, 210, 5085, 645, Estilo::Título, 24},
    {3, 450, 1170, 1425, 285, Estilo::Encabezado, 9.75},
    {2, 450, 1200, 9345, 1695, Estilo::Cuerpo, 9.75},
    {4, 420, 3270, 645, 225, Estilo::Encabezado, 8.25},
    {5, 600, 3570, 1695, 225, Estilo::Modo, 8.25},
    {6, 600, 3570, 2595, 855, Estilo::Cuerpo, 8.25},
    {7, 600, 4500, 1695, 225, Estilo::Modo, 8.25},
    {8, 600, 4500, 2595, 855, Estilo::Cuerpo, 8.25},
    {9, 600, 5430, 975, 225, Estilo::Modo, 8.25},
    {10, 600, 5430, 2595, 615, Estilo::Cuerpo, 8.25},
    {11, 600, 6150, 615, 225, Estilo::Modo, 8.25},
    {12, 600, 6150, 2595, 615, Estilo::Cuerpo, 8.25},
    {13, 600, 6870, 1695, 225, Estilo::Modo, 8.25},
    {14, 600, 6870, 2595, 855, Estilo::Cuerpo, 8.25},
    {15, 3840, 3270, 705, 225, Estilo::Encabezado, 8.25},
    {16, 4050, 3570, 2505, 855, Estilo::Cuerpo, 8.25},
    {17, 3840, 4500, 1035, 225, Estilo::Encabezado, 8.25},
    {18, 4050, 4800, 2505, 780, Estilo::Cuerpo, 8.25},
    {19, 3840, 5730, 675, 225, Estilo::Encabezado, 8.25},
    {20, 4050, 6030, 2505, 780, Estilo::Cuerpo, 8.25},
    {21, 7230, 3270, 1035, 225, Estilo::Encabezado, 8.25},
    {22, 7440, 3540, 2505, 2175, Estilo::Cuerpo, 8.25},
    {24, 7230, 5700, 1395, 225, Estilo::Encabezado, 8.25},
    {23, 7440, 6000, 2505, 795, Estilo::Cuerpo, 8.25},
    {26, 7230, 6900, 1575, 225, Estilo::Encabezado, 8.25},
    {25, 7440, 7200, 2505, 585, Estilo::Cuerpo, 8.25},
};

// A label's text, with the blanks in front that leave room for its heading.
QString TextoDe(int etiqueta) {
    // The first entry with a matching number wins. A label with no entry gets an empty text.
    for (const TextoNormas& t : kTextosNormas) {
        if (t.etiqueta == etiqueta)
            return QString(t.blancos, QLatin1Char(' ')) + QString::fromUtf16(t.texto);
    }
    return {};
}

// Every box gets the same pale yellow fill, dark yellow border of width 3 and rounded corners.
void Caja(plataforma::Shape& s, int left, int top, int width, int height) {
    s.Move(left, top, width, height);
    s.Outline = plataforma::Shape::Form::RoundedRectangle;
    s.Filled = true;
    s.FillColor = kAmarilloPálido;
    s.BorderColor = c::AmarilloOscuro;
    s.BorderWidth = 3;
    s.Visible = true;
}

}  // namespace

frmNormas::frmNormas(Juego& juego) : Form(juego.servicios, QStringLiteral("frmNormas")) {
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
}

plataforma::Label& frmNormas::Etiqueta(int n) {
    // Listed in order, so label n is entry n - 1. n must be 1 to 26.
    plataforma::Label* const etiquetas[] = {
        &Label1,  &Label2,  &Label3,  &Label4,  &Label5,  &Label6,  &Label7,  &Label8,  &Label9,
        &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16, &Label17, &Label18,
        &Label19, &Label20, &Label21, &Label22, &Label23, &Label24, &Label25, &Label26};
    return *etiquetas[n - 1];
}

void frmNormas::Design() {
    Caption = QStringLiteral("Normas del juego");
    ClientWidth = 10275;
    ClientHeight = 8025;
    BackColor = kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("normas.png"));
    // The two help tiles sit in the top corners.
    FichaAyuda(Picture1, 330, 60);
    FichaAyuda(Picture2, 9270, 60);
    Caja(Shape1, 240, 1080, 9765, 1905);
    Caja(Shape2, 240, 3090, 3105, 4785);
    Caja(Shape3, 3630, 3090, 3105, 3975);
    Caja(Shape4, 7020, 3090, 3015, 4785);
    // Labels are set up in table order, which is not always numeric: 3 before 2, 24 before 23 and
    // 26 before 25.
    for (const Sitio& s : kSitios) {
        const QString texto = TextoDe(s.etiqueta);
        const bool negrita = s.estilo != Estilo::Cuerpo;
        const plataforma::Font letra{QStringLiteral("MS Sans Serif"), s.tamaño, negrita};
        switch (s.estilo) {
            case Estilo::Título:
                Rótulo(Etiqueta(s.etiqueta), s.left, s.top, s.width, s.height, texto, letra,
                       c::Blanco, c::Azul, plataforma::Alignment::Center);
                break;
            case Estilo::Encabezado:
                Rótulo(Etiqueta(s.etiqueta), s.left, s.top, s.width, s.height, texto, letra,
                       c::Blanco, kAzulOscuro);
                break;
            // The Modo background is the box colour, so the opaque heading blends into its box.
            case Estilo::Modo:
                Rótulo(Etiqueta(s.etiqueta), s.left, s.top, s.width, s.height, texto, letra,
                       c::Negro, kAmarilloPálido);
                break;
            case Estilo::Cuerpo:
                // Clear, so that no corner of a text covers the rounded border of its box.
                Rótulo(Etiqueta(s.etiqueta), s.left, s.top, s.width, s.height, texto, letra,
                       c::Negro, kAmarilloPálido);
                Etiqueta(s.etiqueta).Transparent = true;
                break;
        }
    }
    // The accept button is centred below the boxes.
    BotónAceptar(cmdAceptar, shpAceptar, 4530, 7410);
}

}  // namespace juego
