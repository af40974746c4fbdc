// The results' screens as laid out: every fixed text (titles, captions, headers, labels,
// buttons, the diploma's hint), and the place, size and font of every control a player reads or
// presses, so that no heading, box, column or figure is lost or left at zero size.

#include <functional>
#include <initializer_list>

#include "tests/harness/Aspecto.h"
#include "tests/results/Resultados.h"

namespace {

using prueba::Aspecto;
using prueba::ExpectAspecto;

// A column of a board or of the last games: its heading, and its ten cells below.
struct Columna {
    const plataforma::Label& encabezado;
    const char* texto;
    // Heading and cells share the left edge. Their widths can differ: the Palabra heading is 1035
    // wide and its cells 1020.
    int left, anchoEncabezado;
    resultados::Columna& celdas;
    int anchoCeldas;
};

// Every column on show: its heading in Arial 9.75 at 1650, then a cell a row, 510 twips apart
// from 2040 down, in Arial 12.
void ExpectColumnas(std::initializer_list<Columna> columnas) {
    for (const Columna& col : columnas) {
        // Heading at top 1650, height 285.
        ExpectAspecto(
            {{col.encabezado, col.left, 1650, col.anchoEncabezado, 285, col.texto, "Arial", 9.75}});
        for (int k = 1; k <= 10; ++k) {
            // Cell k sits at 2040 + 510(k-1), so cell 10 is at 6630 and ends at 7005, above the
            // buttons at 7230. A nullptr text leaves the caption unchecked.
            ExpectAspecto({{col.celdas[k], col.left, 2040 + 510 * (k - 1), col.anchoCeldas, 375,
                            nullptr, "Arial", 12}});
            // Every cell must be visible, which needs ten rows of data.
            EXPECT_TRUE(col.celdas[k].Visible);
        }
    }
}

void ExpectVisibles(std::initializer_list<std::reference_wrapper<const plataforma::Control>> cs) {
    // A failure is streamed with the control's name, so it shows which control it was.
    for (const plataforma::Control& c : cs) EXPECT_TRUE(c.Visible) << c.Name.toStdString();
}

class PantallasResultadosTest : public prueba::Resultados {
  protected:
    // Ten places or ten games, so that every row shows.
    void diezFilas() {
        QList<int> puntos;
        // Points fall from 400 by 10, so the tenth place holds 310.
        for (int k = 0; k < 10; ++k) puntos << 400 - 10 * k;
        tablero(QStringLiteral("CeI.rnd"), QStringLiteral("UltCeI.dat"), puntos);
        QByteArray partidas;
        // Ten last games, all with word "7".
        for (int k = 0; k < 10; ++k) partidas += prueba::Ultima(QStringLiteral("7"), "Eva");
        escribir(QStringLiteral("Part.rnd"), partidas);
        escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(10));
    }
};

TEST_F(PantallasResultadosTest, TheSaveDialog) {
    auto& f = p->frmGuardar;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("Guardar partida"));
    // Each button's shape lies 90 twips left and 60 above it, and is 180 wider and 120 taller: 510
    // - 90 = 420, and 1425 + 180 = 1605.
    ExpectAspecto({
        {f.Label1, 630, 330, 1125, 225, "Fecha:"},
        {f.txtFecha, 1860, 210, 2115, 465, "14-12-2026"},
        {f.Label2, 300, 1050, 1455, 255, "Contraseña:"},
        {f.txtContraseña, 1860, 960, 2115, 420, ""},
        {f.Label3, 300, 1590, 1455, 555, "Repite la contraseña:"},
        {f.txtContrarep, 1860, 1650, 2115, 420, ""},
        {f.cmdGuardar, 510, 2490, 1425, 405, "GUARDAR"},
        {f.cmdCancelar, 2670, 2490, 1425, 405, "CANCELAR"},
        {f.shpAceptar, 420, 2430, 1605, 525},
        {f.shpCancelar, 2580, 2430, 1605, 525},
    });
    // All three boxes hold ten characters, the width of the record's date text and password
    // fields.
    EXPECT_EQ(f.txtFecha.MaxLength, 10);
    EXPECT_EQ(f.txtContraseña.MaxLength, 10);
    EXPECT_EQ(f.txtContrarep.MaxLength, 10);
}

TEST_F(PantallasResultadosTest, TheResumeDialog) {
    // One saved slot whose fields the dialog lays out below: word 5, 61 tiluks, 3 full words and 3
    // wildcards.
    escribir(QStringLiteral("Guardar.rnd"),
             QByteArray(" 5  1 0 60 61  3  3Ana           1-2-2026   clave        22 0    "));
    escribir(QStringLiteral("Ultimo.dat"), registros::FormaContador(1));
    auto& f = p->frmReanudar;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("Reanudar partida"));
    ExpectAspecto({
        {f.lstLista, 240, 570, 1785, 1260},
        {f.Label5, 2160, 300, 1095, 255, "Nombre:"},
        {f.Label1, 3420, 240, 2415, 405, "Ana"},
        {f.Label6, 2280, 840, 975, 255, "Fecha:"},
        {f.Label2, 3420, 780, 2415, 405, "1-2-2026"},
        {f.Label16, 2190, 1380, 1065, 255, "Tiempo:"},
        {f.Label17, 3420, 1320, 2115, 405, "Indefinido"},
        {f.Label4, 2340, 1920, 915, 255, "Modo:"},
        {f.Label9, 3420, 1860, 3075, 405, "Castellano e inglés"},
        {f.Label7, 570, 2760, 1095, 255, "Palabra"},
        {f.Label3, 570, 3150, 1095, 555, "5"},
        {f.Label10, 1980, 2760, 1095, 255, "Tiluks"},
        {f.Label11, 1980, 3150, 1095, 555, "61"},
        {f.Label12, 3390, 2760, 1125, 255, "Plenos"},
        {f.Label13, 3390, 3150, 1125, 555, "3"},
        {f.Label14, 4830, 2760, 1215, 255, "Comodines"},
        {f.Label15, 4830, 3150, 1245, 555, "3"},
        {f.Label8, 1290, 4470, 1455, 255, "Contraseña:"},
        {f.txtContraseña, 2910, 4410, 2445, 435, ""},
        {f.cmdReanudar, 1350, 5430, 1425, 405, "REANUDAR"},
        {f.cmdCancelar, 3720, 5430, 1425, 405, "CANCELAR"},
    });
    // The list holds a heading item, then the name as stored, with its blanks.
    EXPECT_EQ(f.lstLista.Items, (QStringList{"PARTIDAS", "Ana           "}));
    // Every control of the dialog is visible, not just those listed above.
    for (const plataforma::Control* c : f.Controls) {
        EXPECT_TRUE(c->Visible) << c->Name.toStdString();
    }
}

TEST_F(PantallasResultadosTest, TheHonourBoardWithEveryRow) {
    diezFilas();
    auto& f = p->frmCuadro;
    // ModoHonor 1 makes the board read the CeI files that diezFilas filled.
    t().ModoHonor = 1;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("Cuadro de honor"));
    EXPECT_EQ(f.ClientWidth, 10950);
    ExpectAspecto({
        {f.Label1, 2580, 240, 5595, 525, "CUADRO DE HONOR", "Arial", 24},
        {f.Label2, 3540, 930, 3705, 525, "Castellano e inglés", "Arial", 18},
        {f.cmdAceptar, 2820, 7230, 1425, 405, "ACEPTAR", "Arial", 9},
        {f.cmdRestablecer, 4680, 7230, 1485, 405, "RESTABLECER", "Arial", 9},
        {f.cmdImprimir, 6600, 7230, 1425, 405, "IMPRIMIR", "Arial", 9},
        {f.shpAceptar, 2730, 7170, 1605, 525},
        {f.shpRestablecer, 4590, 7170, 1665, 525},
        {f.shpImprimir, 6510, 7170, 1605, 525},
        {f.Picture1, 780, 270, 555, 900},
        {f.Picture2, 9480, 240, 555, 900},
    });
    ExpectColumnas({
        {f.Label3, "Tiluks", 780, 1425, f.lblTiluks, 1425},
        {f.Label4, "Nombre", 2520, 2205, f.lblNombre, 2205},
        {f.Label5, "Plenos", 5040, 1215, f.lblPlenos, 1215},
        {f.Label6, "Tiempo", 6570, 1635, f.lblTiempo, 1635},
        {f.Label7, "Fecha", 8520, 1575, f.lblFecha, 1575},
    });
    // The tenth row shows the generated name and 400 - 10 * 9 = 310.
    EXPECT_EQ(f.lblNombre[10].Caption, QStringLiteral("Jugador 10"));
    EXPECT_EQ(f.lblTiluks[10].Caption, QStringLiteral("310"));
    ExpectVisibles({f.Picture1, f.Picture2, f.Label1, f.Label2});
}

TEST_F(PantallasResultadosTest, TheLastGamesWithEveryRow) {
    diezFilas();
    auto& f = p->frmÚltimas;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("Últimas partidas (debes acertar al menos 5 palabras para "
                                        "entrar en este cuadro)"));
    EXPECT_EQ(f.ClientWidth, 11415);
    ExpectAspecto({
        {f.cmdAceptar, 3630, 7230, 1425, 405, "ACEPTAR", "Arial", 9},
        {f.cmdImprimir, 6270, 7230, 1425, 405, "IMPRIMIR", "Arial", 9},
        {f.shpAceptar, 3540, 7170, 1605, 525},
        {f.shpImprimir, 6180, 7170, 1605, 525},
        {f.Picture1, 90, 360, 555, 900},
        {f.Picture2, 10680, 360, 555, 900},
    });
    ExpectColumnas({
        {f.Label1, "Palabra", 90, 1035, f.lblPalabra, 1020},
        {f.Label2, "Nombre", 1200, 1995, f.lblNombre, 1995},
        {f.Label3, "Tiluks", 3300, 1020, f.lblTiluks, 1020},
        {f.Label4, "Plenos", 4410, 1020, f.lblPlenos, 1020},
        {f.Label5, "Modo", 5520, 2595, f.lblModo, 2595},
        {f.Label6, "Tiempo", 8220, 1425, f.lblTiempo, 1440},
        {f.Label7, "Fecha", 9750, 1575, f.lblFecha, 1575},
    });
    EXPECT_EQ(f.lblNombre[10].Caption, QStringLiteral("Eva"));
    // The last row's mode is shown by name.
    EXPECT_EQ(f.lblModo[10].Caption, QStringLiteral("Castellano e inglés"));
}

TEST_F(PantallasResultadosTest, TheCongratulationsScreen) {
    auto& f = p->frmFecha;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("¡Enhorabuena!"));
    EXPECT_EQ(f.ClientWidth, 8640);
    EXPECT_EQ(f.ClientHeight, 6750);
    ExpectAspecto({
        {f.Label1, 1980, 1500, 4575, 525, "¡ENHORABUENA!", "MS Sans Serif", 24},
        {f.Label3, 1500, 2370, 5595, 615, "¡Lo has conseguido!", "MS Sans Serif", 24},
        {f.Shape1, 1350, 1050, 5895, 2355},
        {f.Label4, 3450, 4770, 1725, 285, "FECHA", "MS Sans Serif", 9.75},
        {f.txtFecha, 3450, 5130, 1725, 435, "14-12-2026", "MS Sans Serif", 12},
        {f.cmdAceptar, 3600, 5850, 1425, 405, "ACEPTAR", "Arial", 9},
        {f.shpAceptar, 3510, 5790, 1605, 525},
        {f.Picture1, 1500, 4530, 555, 900},
        {f.Picture2, 2340, 5580, 555, 900},
        {f.Picture3, 6480, 4530, 555, 900},
        {f.Picture4, 5640, 5580, 555, 900},
    });
    EXPECT_EQ(f.Shape1.BorderWidth, 3);
    // The ring of stars around the titles.
    const std::pair<int, int> estrellas[] = {
        {420, 1830},  {420, 2640},  {1500, 3540}, {2460, 3540}, {3420, 3540}, {4380, 3540},
        {5340, 3540}, {6300, 3540}, {7380, 2640}, {7380, 1830}, {7380, 1020}, {6300, 180},
        {5340, 180},  {4380, 180},  {3420, 180},  {2460, 180},  {1500, 180},  {420, 1020}};
    for (int i = 1; i <= 18; ++i) {
        SCOPED_TRACE(i);
        const auto& e = f.picEstrella[i];
        // Indexed by i - 1 because the controls start at 1.
        EXPECT_EQ(std::make_pair(e.Left(), e.Top()), estrellas[i - 1]);
        EXPECT_GE(e.Width, 600);  // about 48 x 46 pixels
        EXPECT_GE(e.Height, 600);
        EXPECT_TRUE(e.Visible);
        // Each star has a picture loaded.
        EXPECT_FALSE(e.Picture->empty());
    }
    f.Unload();
    // Loaded again with plural set, to check the plural caption.
    t().plural = true;
    f.Load();
    EXPECT_EQ(f.Label3.Caption, QStringLiteral("¡Lo habéis conseguido!"));
}

TEST_F(PantallasResultadosTest, TheDiploma) {
    t().Nombre = QStringLiteral("Ana");
    t().Modo = 3;
    t().puntos = 450;
    t().plenos = 30;
    // The diploma takes its date from frmFecha.FechaCua, not from the clock.
    p->frmFecha.FechaCua = QStringLiteral("5-1-2027");
    auto& f = p->frmDiploma;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("PREMIO"));
    EXPECT_EQ(f.ClientWidth, 11910);
    EXPECT_EQ(f.ClientHeight, 8520);
    ExpectAspecto({
        {f.cmdAceptar, 3690, 7440, 1425, 405, "ACEPTAR", "Arial", 9},
        {f.cmdImprimir, 6510, 7440, 1425, 405, "IMPRIMIR", "Arial", 9},
        {f.Text6, 2010, 3330, 7605, 525, "Pulsa las teclas del cursor para correr las cortinas.",
         "MS Sans Serif", 13.5},
        {f.Picture2, 420, 360, 5400, 6570},
        {f.Picture3, 5830, 360, 5400, 6570},
        {f.Picture4, 1440, 3030, 555, 900},
        {f.Picture5, 1440, 4170, 555, 900},
        {f.Picture6, 9750, 3030, 555, 900},
        {f.Picture7, 9750, 4170, 555, 900},
        {f.Text1, 6540, 1920, 2445, 525, "Ana", "Times New Roman", 14.25},
        {f.Text2, 4650, 3570, 3195, 525, "Castellano", "Times New Roman", 14.25},
        {f.Text3, 5310, 4320, 1155, 525, "450", "Times New Roman", 18},
        {f.Text4, 3270, 5130, 585, 525, "30", "Times New Roman", 18},
        {f.Text5, 6390, 5190, 1935, 525, "5-1-2027", "Times New Roman", 14.25},
        {f.picDiploma1, 510, 360, 10575, 6575},
        {f.picDiploma2, 510, 360, 10575, 6575},
        {f.shpAceptar, 3600, 7380, 1605, 525},
        {f.shpImprimir, 6420, 7380, 1605, 525},
    });
    // Only picDiploma1 of the two diploma pictures is checked for visibility, though both must
    // have a picture.
    ExpectVisibles({f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text6, f.picDiploma1, f.Picture2,
                    f.Picture3});
    EXPECT_FALSE(f.picDiploma1.Picture->empty());
    EXPECT_FALSE(f.picDiploma2.Picture->empty());
    EXPECT_FALSE(f.Picture2.Picture->empty());
}

}  // namespace
