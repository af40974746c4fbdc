// The game's own screens as laid out: the fixed texts, and the place, size and font of every
// control a player reads or presses on the main window, the bonus, level and name screens.

#include "tests/game/Partida.h"
#include "tests/harness/Aspecto.h"

namespace {

using prueba::Aspecto;
using prueba::ExpectAspecto;

class PantallasJuegoTest : public prueba::Partida {};

TEST_F(PantallasJuegoTest, TheMainWindowsLabelsBoxesAndButtons) {
    // The clock, the name and the keyboard's panel end at the window's right edge (11910).
    ExpectAspecto({
        {t().Label4, 240, 3240, t().Label4.Width, t().Label4.Height, "Fallos:"},
        {t().lblMensajeTiem, 9630, 120, t().lblMensajeTiem.Width, t().lblMensajeTiem.Height,
         "Tiempo indefinido"},
        {t().lblTiempo, 9630, 570, 2280, 555, "00:00:00", "Arial", 21.75},
        {t().Label8, 9660, 660, 585, 435, ""},
        {t().lblNombre, 9630, 1260, 2280, 405, nullptr, "MS Sans Serif", 13.5},
        {t().Label5, 3630, 5280, 4335, 1815, nullptr, "MS Sans Serif", 13.5},
        {t().Shape4, 3420, 5160, 4725, 2085},
        {t().lblMenComienzo, 3090, 750, 4935, 1095,
         "Selecciona un modo de juego y un tiempo por palabra. Después, pulsa 'Nuevo' o Ctrl + "
         "N."},
        {t().lblMensajeError, 3060, 210, 4995, 2205,
         "Se ha producido un error. Posiblemente se deba a que el programa no ha sido "
         "correctamente instalado o a que se ha eliminado algún archivo. Desinstala el juego e "
         "instálalo de nuevo ejecutando el programa de instalación (tiluk.exe).",
         "MS Sans Serif", 12},
        {t().lblComentario, 2610, 0, 3045, 1995, nullptr, "MS Sans Serif", 12},
        {t().lblComentAngus, 9330, 1770, 2535, 705},
        {t().lblComentCaída, 9180, 4380, 2595, 1275},
        {t().cmdMostrar, 10320, 7530, 1425, 405, "MOSTRAR", "Arial", 11.25},
        {t().cmdOcultar, 10320, 7530, 1425, 405, "OCULTAR", "Arial", 11.25},
        {t().shpMosOcul, 10230, 7470, 1605, 525},
        {t().lblModo, 240, 7620, 2745, 345, "Castellano e inglés", "Arial", 12},
        {t().lblPuntos, 4830, 7410, t().lblPuntos.Width, t().lblPuntos.Height, "0"},
        {t().lblPlenos, 7590, 7410, t().lblPlenos.Width, t().lblPlenos.Height, "0"},
        {t().lblPalabra, 1920, 5070, t().lblPalabra.Width, t().lblPalabra.Height, nullptr, "Arial",
         36},
        {t().lblNivel, 1920, 6060, t().lblNivel.Width, t().lblNivel.Height},
        {t().lblTeclado, 8520, 5250, 3390, 2805},
        {t().Shape1, 9150, 3300, 645, 1005},
    });
    // These labels only need a non-zero size; their captions are checked below.
    for (auto* l : {&t().Label3, &t().Label7, &t().Label2, &t().Label6, &t().Label10}) {
        EXPECT_GT(l->Width, 0) << l->Name.toStdString();
        EXPECT_GT(l->Height, 0) << l->Name.toStdString();
    }
    EXPECT_EQ(t().Label3.Caption, QStringLiteral("Tiluks:"));
    EXPECT_EQ(t().Label7.Caption, QStringLiteral("Plenos:"));
    EXPECT_EQ(t().Label2.Caption, QStringLiteral("Palabra:"));
    EXPECT_EQ(t().Label6.Caption, QStringLiteral("Nivel:"));
    EXPECT_EQ(t().Label10.Caption, QStringLiteral("Modo"));
    EXPECT_EQ(t().lblPuntos.Font->Name, QStringLiteral("Arial"));
    EXPECT_EQ(t().lblPuntos.Font->Size, 20.25);
    EXPECT_EQ(t().lblPuntos.Font->Name, QStringLiteral("Arial"));
    EXPECT_EQ(t().lblPuntos.Font->Size, 20.25);
    for (auto* l : {&t().lblPuntos, &t().lblPlenos, &t().lblPalabra, &t().lblNivel}) {
        EXPECT_GT(l->Width, 0) << l->Name.toStdString();
        EXPECT_GT(l->Height, 0) << l->Name.toStdString();
    }
    // Boxes step 780 to the right but are 795 wide, so neighbours overlap by 15; box 10 starts at
    // 360 + 780 × 9 = 7380, and each frame sits 60 lower than its letter.
    for (int i = 1; i <= 10; ++i) {
        ExpectAspecto(
            {{t().lblLetra[i], 360 + 780 * (i - 1), 3870, 795, 975, nullptr, "Courier New", 48},
             {t().shpRecuadro[i], 360 + 780 * (i - 1), 3930, 795, 975}});
    }
    // Miss slots step 1020; slot 7 starts at 1710 + 1020 × 6 = 7830.
    for (int i = 1; i <= 7; ++i) {
        ExpectAspecto({{t().lblError[i], 1710 + 1020 * (i - 1), 3180, 735, 585, nullptr,
                        "Courier New", 26.25}});
    }
    // Wildcards 1 to 5 form the upper row at 3420 and 6 to 10 the lower one at 4410.
    const int comodínLeft[] = {9270, 9900, 10410, 10920, 11430, 9270, 9780, 10290, 10800, 11310};
    for (int i = 1; i <= 10; ++i) {
        ExpectAspecto({{t().lblComodín[i], comodínLeft[i - 1], i <= 5 ? 3420 : 4410, 405, 765, "?",
                        "Courier New", 36}});
    }
    // The keys: key 14 is taller; their size of letter follows the word (see LetrasTest).
    for (int i = 1; i <= 27; ++i) {
        // A key's position is compared with itself, so only its size is fixed here.
        ExpectAspecto({{t().lblTecla[i], t().lblTecla[i].Left, t().lblTecla[i].Top, 405,
                        i == 14 ? 450 : 400}});
        EXPECT_EQ(t().lblTecla[i].Font->Name, QStringLiteral("Courier New")) << i;
        EXPECT_TRUE(t().lblTecla[i].Font->Bold) << i;
        EXPECT_EQ(t().shpTecla[i].Width, 525) << i;
        EXPECT_EQ(t().shpTecla[i].Height, 555) << i;
    }
}

TEST_F(PantallasJuegoTest, TheBonusScreen) {
    // Word 7 with no miss shows 5 for the word plus a bonus of 10, for a total of 15.
    t().NúmPalabra = 7;
    t().Fallo = 0;
    auto& f = p->frmPuntos;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("Tiluks"));
    ExpectAspecto({
        {f.Label1, 210, 120, 4065, 555, "Tiluks por palabra: 5", "MS Sans Serif", 18},
        {f.Label2, 210, 1920, 4905, 585, "Tiluks de bonificación: 10", "MS Sans Serif", 18},
        {f.Label3, 5280, 960, 1395, 465, "TOTAL", "MS Sans Serif", 18},
        {f.Label4, 5280, 1470, 1395, 1065, "15", "Arial", 48},
        {f.Label5, 4380, 90, 2475, 615, "¡PLENO!", "Arial", 21.75},
        {f.cmdAceptar, 2850, 3900, 1425, 405, "ACEPTAR", "Arial", 9},
        {f.shpAceptar, 2760, 3840, 1605, 525},
    });
    for (int i = 1; i <= 5; ++i) {
        ExpectAspecto({{f.picPuntos[i], 180 + 840 * (i - 1), 750, 615, 960}});
        EXPECT_TRUE(f.picPuntos[i].Visible) << i;
        EXPECT_FALSE(f.picPuntos[i].Picture->empty()) << i;
    }
    // Seven bonus pictures per row: picture 8 wraps back to left 180 on the second row at 3600.
    for (int i = 1; i <= 10; ++i) {
        ExpectAspecto(
            {{f.picBonifi[i], 180 + 840 * ((i - 1) % 7), i <= 7 ? 2580 : 3600, 615, 960}});
        EXPECT_TRUE(f.picBonifi[i].Visible) << i;
        EXPECT_FALSE(f.picBonifi[i].Picture->empty()) << i;
    }
    f.Unload();
    // With four misses the bonus drops to 3 and its label narrows to 4725.
    t().Fallo = 4;
    f.Load();
    EXPECT_EQ(f.Label2.Width, 4725);
    EXPECT_EQ(f.Label2.Caption, QStringLiteral("Tiluks de bonificación: 3"));
}

TEST_F(PantallasJuegoTest, TheLevelScreen) {
    t().Modo = 1;
    t().NúmNivel = 1;
    auto& f = p->frmNivel;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("Nivel 1"));
    ExpectAspecto({
        {f.Label1, 450, 390, 3375, 885, "Nivel 1", "Arial", 36},
        {f.Shape3, 5940, 60, 2235, 945},
        {f.Label4, 6240, 360, 1755, 435, " ¡Hola, soy Tiluk!  ¿Cómo estás?", "MS Sans Serif", 8.25,
         false},
        {f.Shape1, 330, 1650, 5655, 1755},
        {f.Label2, 630, 1800, 5175, 1545, nullptr, "MS Sans Serif", 12},
        {f.shpAceptar, 1470, 3840, 1605, 525},
        {f.cmdAceptar, 1560, 3900, 1425, 405, "ACEPTAR", "Arial", 9},
    });
    EXPECT_EQ(std::make_pair(f.Picture1.Left(), f.Picture1.Top()), std::make_pair(6300, 1140));
    // The five tiles spell TILUK; the two ends are large here because mode 1, level 1 gives both
    // end letters.
    const char* letras[] = {"T", "I", "L", "U", "K"};
    for (int i = 0; i <= 4; ++i) {
        const bool extremo = i == 0 || i == 4;
        ExpectAspecto({{f.Shape2[i + 1], 4560 + 720 * i, 3780, 585, 705},
                       {f.Label3[i + 1], 4620 + 720 * i, extremo ? 3810 : 3960, 495,
                        extremo ? 525 : 465, letras[i], "Courier New", extremo ? 30 : 21.75}});
    }
}

TEST_F(PantallasJuegoTest, TheNameDialog) {
    auto& f = p->frmNombre;
    f.Load();
    EXPECT_EQ(f.Caption, QStringLiteral("Nombre del jugador"));
    ExpectAspecto({
        {f.txtNombre, 1200, 270, 2325, 405, "", "MS Sans Serif", 13.5},
        {f.cmdAceptar, 1680, 1020, 1425, 405, "ACEPTAR", "Arial", 9},
        {f.shpAceptar, 1590, 960, 1605, 525},
    });
    // This limit is what cuts long names in NombreTest.
    EXPECT_EQ(f.txtNombre.MaxLength, 14);
}

}  // namespace
