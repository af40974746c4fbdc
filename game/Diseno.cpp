/*
 * Layout helpers that move a control to its position and size and set its look. Each helper writes
 * every property it handles, so calling one resets the control to that design whatever state it
 * had before. BotónVerde places a button together with its rounded frame, and BotónAceptar builds
 * on it for the dialogs' accept button.
 */
#include "game/Diseno.h"

namespace juego {

void Rótulo(plataforma::Label& l, int left, int top, int width, int height, const QString& caption,
            const plataforma::Font& font, plataforma::Color fore, plataforma::Color back,
            plataforma::Alignment align) {
    l.Move(left, top, width, height);
    l.Caption = caption;
    l.Font = font;
    l.ForeColor = fore;
    l.BackColor = back;
    l.Alignment = align;
    // These are set on every call: the label ends up opaque, borderless, visible and enabled, and
    // any tooltip is cleared.
    l.Transparent = false;
    l.Bordered = false;
    l.Visible = true;
    l.Enabled = true;
    l.ToolTipText = QString();
}

void Marco(plataforma::Shape& s, int left, int top, int width, int height,
           plataforma::Shape::Form outline, plataforma::Color border, int borderWidth) {
    s.Move(left, top, width, height);
    s.Outline = outline;
    s.BorderColor = border;
    s.BorderWidth = borderWidth;
    // Only the outline is drawn; the interior is left unfilled.
    s.Filled = false;
    s.Visible = true;
}

void Boton(plataforma::CommandButton& b, int left, int top, int width, int height,
           const QString& caption) {
    b.Move(left, top, width, height);
    b.Caption = caption;
    b.Font = {QStringLiteral("Arial"), 11.25, true};
    b.BackColor = kVerde;
    b.Visible = true;
    b.Enabled = true;
}

void Ficha(plataforma::PictureBox& p, int left, int top, bool visible) {
    // The size is fixed at 615 by 960 whatever the picture is; Ficha and FichaAyuda differ only in
    // picture, background and visibility.
    p.Move(left, top, 615, 960);
    p.SetPicture(plataforma::ArtPicture(QStringLiteral("puntosPicPuntos.png")));
    p.Visible = visible;
}

void FichaAyuda(plataforma::PictureBox& p, int left, int top) {
    p.Move(left, top, 615, 960);
    p.SetPicture(plataforma::ArtPicture(QStringLiteral("acercaPicAcerca.png")));
    p.BackColor = kNaranjaClaro;
    p.Visible = true;
}

void BotónVerde(plataforma::CommandButton& b, plataforma::Shape& marco, const QString& caption,
                int left, int top, int width) {
    // For a button at left 1000, top 2000 and width 1425, the frame sits at 910, 1940 with width
    // 1605 and height 525. The button itself is 405 high.
    marco.Move(left - 90, top - 60, width + 180, 525);
    marco.Outline = plataforma::Shape::Form::RoundedRectangle;
    marco.Filled = true;
    marco.FillColor = kVerdeBotón;
    marco.BorderColor = kVerdeBotón;
    marco.Visible = true;
    b.Move(left, top, width, 405);
    b.Caption = caption;
    b.Font = {QStringLiteral("Arial"), 9, true};
    b.BackColor = kVerdeBotón;
    b.Visible = true;
    b.Enabled = true;
}

void BotónAceptar(plataforma::CommandButton& b, plataforma::Shape& marco, int left, int top) {
    // The accept button always has a width of 1425.
    BotónVerde(b, marco, QStringLiteral("ACEPTAR"), left, top, 1425);
    b.Default = true;
    b.Cancel = true;
}

}  // namespace juego
