// A name is shown one way on every screen: without its leading and trailing blanks, and
// nothing else taken off. A no-break space at its ends is part of the name.

#include <functional>

#include "tests/results/Guardadas.h"
#include "tests/results/Resultados.h"

namespace {

using plataforma::DrawPurpose;

// Fixture over the save-and-resume helpers, so that a saved game can be resumed here.
class NombreRecortadoTest : public prueba::Guardadas {};

// Padded with blanks as the name fields are; a no-break space at each end.
const QString kEscrito = QStringLiteral(" \u00A0Ana y Luis\u00A0  ");
// Only the outer ASCII blanks go, while each U+00A0 stays.
const QString kMostrado = QStringLiteral("\u00A0Ana y Luis\u00A0");

TEST_F(NombreRecortadoTest, EveryScreenTakesOffTheBlanksOnly) {
    // Each screen is named, paired with the text it must show and a function that loads the screen
    // and returns that text.
    struct Pantalla {
        const char* nombre;
        QString esperado;
        std::function<QString()> mostrado;
    };
    const Pantalla pantallas[] = {
        {"name dialog, on the main window", kMostrado,
         [&] {
             p->frmNombre.Load();
             p->frmNombre.txtNombre.Text = kEscrito;
             // The text is set while the dialog is loaded, and Unload carries it to the main
             // window's label.
             p->frmNombre.Unload();
             return t().lblNombre.Caption;
         }},
        {"resume dialog, and the main window after the resume", kMostrado,
         [&] {
             Guardada g;
             g.nombre = kEscrito;
             ponerGuardadas({g});
             QString enElDiálogo;
             // A single saved slot holds the padded name. It is resumed with "clave", and the
             // dialog's caption is captured along the way.
             abrirReanudar([&](resultados::frmReanudar& d) {
                 enElDiálogo = d.Label1.Caption;
                 d.Type(d.txtContraseña, QStringLiteral("clave"));
                 d.cmdReanudar.Click();
             });
             // After the resume, the main window shows the trimmed name too.
             EXPECT_EQ(t().lblNombre.Caption, kMostrado);
             return enElDiálogo;
         }},
        {"honour board", kMostrado,
         [&] {
             escribir(QStringLiteral("Ingl.rnd"), prueba::Plaza(250, kEscrito));
             escribir(QStringLiteral("UltIng.dat"), registros::FormaContador(1));
             // The board entry that reads the file written above, showing its single place in row
             // 1.
             t().EntradasCuadro[3].Activate();
             return p->frmCuadro.lblNombre[1].Caption;
         }},
        {"last games", kMostrado,
         [&] {
             escribir(QStringLiteral("Part.rnd"), prueba::Ultima(QStringLiteral(" 7"), kEscrito));
             escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(1));
             t().mnuÚltimas.Activate();
             return p->frmÚltimas.lblNombre[1].Caption;
         }},
        {"diploma", kMostrado,
         [&] {
             t().Nombre = kEscrito;
             p->frmDiploma.Load();
             const QString texto = p->frmDiploma.Text1.Text;
             p->frmDiploma.Unload();
             return texto;
         }},
        {"Tiluk's cry, in capitals",
         QStringLiteral("COMO ME CAIGA OTRA VEZ, ME VOY, ") + kMostrado.toUpper() +
             QLatin1Char('.'),
         [&] {
             t().Nombre = kEscrito;
             // Word 12 with 3 falls sets up the anguish comment.
             t().NúmPalabra = 12;
             t().Caídas = 3;
             // Scripts the next anguish draw, with bound 16, to return 6, which selects the phrase
             // that ends with the name.
             s.azar.guiar(DrawPurpose::Anguish, 16, {6});
             t().ComentarioAngustia();
             return t().picTiluk.ToolTipText;
         }},
    };
    for (const Pantalla& pantalla : pantallas) {
        SCOPED_TRACE(pantalla.nombre);
        // The screens run in order on the same program, so the state one leaves is the state the
        // next starts from.
        EXPECT_EQ(pantalla.mostrado(), pantalla.esperado);
    }
}

}  // namespace
