/*
 * Declares the rules page as a form made only of named controls, each a member built with the form
 * and its name. Design lays them out, and the constructor takes the game object. The page's only
 * action is cmdAceptar_Click, which unloads it. Etiqueta reaches the numbered labels without
 * naming each member.
 */
#pragma once

#include "platform/model/Controls.h"
#include "platform/model/Form.h"

// A forward declaration is enough because the class holds no Juego by value and only the
// constructor names it.
class Juego;

namespace juego {

// The rules page: a fixed page of text that explains the game. It has no other behaviour
// than closing.
class frmNormas : public plataforma::Form {
  public:
    // Explicit, so a Juego never turns into a rules page by implicit conversion.
    explicit frmNormas(Juego& juego);

    // Unloading is the page's whole behaviour; nothing is saved or changed before it closes.
    void cmdAceptar_Click() { Unload(); }

    // Label1 to Label26 by number.
    plataforma::Label& Etiqueta(int n);

    // Back to front: the boxes, then the labels; each body text lies behind the heading
    // drawn over its first line.
    plataforma::PictureBox Picture1{*this, QStringLiteral("Picture1")};
    plataforma::PictureBox Picture2{*this, QStringLiteral("Picture2")};
    plataforma::Shape Shape1{*this, QStringLiteral("Shape1")};
    plataforma::Shape Shape2{*this, QStringLiteral("Shape2")};
    plataforma::Shape Shape3{*this, QStringLiteral("Shape3")};
    plataforma::Shape Shape4{*this, QStringLiteral("Shape4")};
    plataforma::Label Label1{*this, QStringLiteral("Label1")};
    plataforma::Label Label2{*this, QStringLiteral("Label2")};
    plataforma::Label Label3{*this, QStringLiteral("Label3")};
    plataforma::Label Label4{*this, QStringLiteral("Label4")};
    // Keep the pairs swapped as they are (6 before 5, 8 before 7, and so on). Members are built in
    // declaration order, and the comment above ties this order to what is drawn in front.
    plataforma::Label Label6{*this, QStringLiteral("Label6")};
    plataforma::Label Label5{*this, QStringLiteral("Label5")};
    plataforma::Label Label8{*this, QStringLiteral("Label8")};
    plataforma::Label Label7{*this, QStringLiteral("Label7")};
    plataforma::Label Label10{*this, QStringLiteral("Label10")};
    plataforma::Label Label9{*this, QStringLiteral("Label9")};
    plataforma::Label Label12{*this, QStringLiteral("Label12")};
    plataforma::Label Label11{*this, QStringLiteral("Label11")};
    plataforma::Label Label14{*this, QStringLiteral("Label14")};
    plataforma::Label Label13{*this, QStringLiteral("Label13")};
    plataforma::Label Label15{*this, QStringLiteral("Label15")};
    plataforma::Label Label16{*this, QStringLiteral("Label16")};
    plataforma::Label Label17{*this, QStringLiteral("Label17")};
    plataforma::Label Label18{*this, QStringLiteral("Label18")};
    plataforma::Label Label19{*this, QStringLiteral("Label19")};
    plataforma::Label Label20{*this, QStringLiteral("Label20")};
    plataforma::Label Label21{*this, QStringLiteral("Label21")};
    plataforma::Label Label22{*this, QStringLiteral("Label22")};
    plataforma::Label Label24{*this, QStringLiteral("Label24")};
    plataforma::Label Label23{*this, QStringLiteral("Label23")};
    plataforma::Label Label26{*this, QStringLiteral("Label26")};
    plataforma::Label Label25{*this, QStringLiteral("Label25")};
    // The shape comes before the button, so by the same order it sits behind it.
    plataforma::Shape shpAceptar{*this, QStringLiteral("shpAceptar")};
    plataforma::CommandButton cmdAceptar{*this, QStringLiteral("cmdAceptar")};

  protected:
    // Sets the captions, sizes and positions of every member declared above.
    void Design() override;
};

}  // namespace juego
