/*
 * Shows the level screen. Design draws a title label, Tiluk's picture, an oval holding a phrase
 * label, a paragraph box and five T I L U K tiles, with the end tiles drawn larger. Form_Load puts
 * the level number in the caption and title, then Aplicar takes the text table for the current
 * mode. Aplicar fills the phrase and paragraph for that level and shrinks end tiles according to
 * the level's place in a cycle of three.
 */
#include "game/frmNivel.h"

#include "game/Diseno.h"
#include "game/Juego.h"
#include "game/TextosNivel.h"
#include "platform/model/NumeroTexto.h"

namespace juego {

namespace c = plataforma::colores;

frmNivel::frmNivel(Juego& juego) : Form(juego.servicios, QStringLiteral("frmNivel")), p_(juego) {
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
}

void frmNivel::Design() {
    Caption = QStringLiteral("Nivel");
    ClientWidth = 8475;
    ClientHeight = 4590;
    Left = 45;
    Top = 3930;
    BackColor = kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("nivel.png"));
    // Left empty here; Form_Load writes the level caption into it.
    Rótulo(Label1, 450, 390, 3375, 885, {}, {QStringLiteral("Arial"), 36, true}, c::Blanco,
           kAzulOscuro, plataforma::Alignment::Center);
    Label1.Bordered = true;
    Picture1.Move(6300, 1140, 1575, 2565);
    Picture1.AutoSize = true;
    Picture1.SetPicture(plataforma::ArtPicture(QStringLiteral("nivelPicture1.png")));
    Picture1.BackColor = kNaranjaClaro;
    Picture1.Visible = true;
    Shape3.Move(5940, 60, 2235, 945);
    Shape3.Outline = plataforma::Shape::Form::Oval;
    Shape3.Filled = true;
    Shape3.FillColor = kVerde;
    Shape3.BorderColor = c::AmarilloOscuro;
    Shape3.BorderWidth = 3;
    // Left empty here; Aplicar fills it with the level's phrase.
    Rótulo(Label4, 6240, 360, 1755, 435, {}, {}, c::Negro, kVerde, plataforma::Alignment::Center);
    Shape1.Move(330, 1650, 5655, 1755);
    Shape1.Outline = plataforma::Shape::Form::RoundedRectangle;
    Shape1.Filled = true;
    Shape1.FillColor = kVerde;
    Shape1.BorderColor = kVerdeMarco;
    Shape1.BorderWidth = 5;
    Rótulo(Label2, 630, 1800, 5175, 1545, {}, {QStringLiteral("MS Sans Serif"), 12, true}, c::Negro,
           kVerde);
    const QString letras = QStringLiteral("TILUK");
    for (int i = 1; i <= 5; ++i) {
        // Tiles 1 and 5 are taller (top 3810, height 525, 30 point). The middle tiles use top
        // 3960, height 465, 21.75 point.
        const bool extremo = i == 1 || i == 5;
        // Indices run 1 to 5 here, so tile i sits at 4560 + 720 × (i - 1).
        Shape2[i].Move(4560 + 720 * (i - 1), 3780, 585, 705);
        Shape2[i].Outline = plataforma::Shape::Form::RoundedRectangle;
        Shape2[i].Filled = true;
        Shape2[i].FillColor = kVerde;
        Shape2[i].BorderColor = kVerdeMarco;
        Rótulo(Label3[i], 4620 + 720 * (i - 1), extremo ? 3810 : 3960, 495, extremo ? 525 : 465,
               letras.mid(i - 1, 1), {QStringLiteral("Courier New"), extremo ? 30.0 : 21.75, true},
               c::Rojo, kVerde, plataforma::Alignment::Center);
    }
    BotónAceptar(cmdAceptar, shpAceptar, 1560, 3900);
}

void frmNivel::Form_Load() {
    const auto nivel = p_.Tiluk.NúmNivel;
    // The title label gets the same text as the window caption.
    Caption = QStringLiteral("Nivel") + plataforma::NúmeroTexto(nivel);
    Label1.Caption = Caption;
    Aplicar(nivel::DelModo(p_.Tiluk.Modo));
}

void frmNivel::Encoger(plataforma::Label& ficha) {
    // Brings an end tile close to the middle tiles' size: top 3930 against 3960, height 465, and
    // font 22 against 21.75. Only the font size is changed.
    ficha.Top = 3930;
    ficha.Height = 465;
    ficha.Font.Set(&plataforma::Font::Size, 22.0);
}

void frmNivel::Aplicar(std::span<const TextosNivel> niveles) {
    const int nivel = p_.Tiluk.NúmNivel;
    // A level outside the table returns before any change. The picture, phrase and paragraph keep
    // their designed contents, and no tile shrinks.
    if (nivel < 1 || nivel > static_cast<int>(niveles.size())) return;
    // Replaces the art picture from Design with Tiluk1.bmp.
    Picture1.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk1.bmp")));
    Label4.Caption = QString::fromUtf16(niveles[static_cast<std::size_t>(nivel - 1)].frase);
    Label2.Caption = QString::fromUtf16(niveles[static_cast<std::size_t>(nivel - 1)].párrafo);
    // The end tiles shrink for the end letters the level no longer gives away.
    const int pista = (nivel - 1) % 3;
    if (pista == 2) Encoger(Label3[1]);
    if (pista >= 1) Encoger(Label3[5]);
}

}  // namespace juego
