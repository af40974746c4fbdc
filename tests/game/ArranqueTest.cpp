/*
 * Checks what the program holds right after start-up. This covers the game's starting values and
 * flags, and whether resume is offered depending on the saved-games count file. It also covers the
 * main window's fixed layout, whether every label fits inside the window, the menus in order, and
 * ending the program. Each test first calls instalar and then iniciar, or uses reiniciar, to get a
 * freshly started program.
 */
#include "tests/harness/Banco.h"

#include "records/Contadores.h"

namespace {

using prueba::Banco;

class ArranqueTest : public Banco {};

TEST_F(ArranqueTest, StartUpGivesTheGameItsStartValues) {
    // The program is installed first and then started, so start-up finds its files in place.
    instalar();
    iniciar();
    const auto& t = p->Tiluk;
    EXPECT_EQ(t.Tiempo, 60);
    EXPECT_EQ(t.Modo, 1);
    EXPECT_EQ(t.ModoHonor, 1);
    EXPECT_EQ(t.Sonido, 0);
    EXPECT_TRUE(t.fSinPartida);
    for (bool f :
         {t.fComodín, t.fReanudar, t.fGuardar, t.plural, t.fSalirError, t.fFinPartida,
          t.fTiempoAgotado, t.fTresNiveles, t.fInglésPrimero, t.fAlterno, t.fComentReanudar}) {
        EXPECT_FALSE(f);
    }
    EXPECT_EQ(t.PrimeraInglés, 16);
    EXPECT_EQ(t.ÚltimaCastellano, 15);
    EXPECT_EQ(t.NúmPalabra, 0);
    EXPECT_EQ(t.DíasSemana[1], QStringLiteral("DOMINGO"));
    EXPECT_EQ(t.DíasSemana[4], QStringLiteral("MIÉRCOLES"));
    EXPECT_EQ(t.DíasSemana[7], QStringLiteral("SÁBADO"));
    EXPECT_EQ(t.Músicas[1], QStringLiteral("Musica01.mid"));
    EXPECT_EQ(t.Músicas[12], QStringLiteral("Musica12.mid"));
    EXPECT_FALSE(t.mnuGuardar.Enabled);
    EXPECT_TRUE(t.mnuNuevo.Enabled);
    EXPECT_TRUE(t.EntradasModo[0].Checked);
    EXPECT_TRUE(t.EntradasTiempo[0].Checked);
    EXPECT_TRUE(t.mnuSonido.Checked);
    // Of the six backgrounds, only the second is shown.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(t.picFondo[i].Visible, i == 2) << i;
    EXPECT_FALSE(t.lblMensajeError.Visible);
    EXPECT_EQ(t.lblModo.Caption, QStringLiteral("Castellano e inglés"));
    EXPECT_EQ(t.lblMensajeTiem.Caption, QStringLiteral("Tiempo indefinido"));
}

// Each case gives the contents of the count file, or none when the file is missing, and the count
// the program should end up with.
TEST_F(ArranqueTest, ResumeIsOfferedOnlyWhenGamesAreSaved) {
    const struct {
        const char* nombre;
        std::optional<QByteArray> contenido;
        std::int16_t último;
    } casos[] = {
        {"cero", registros::FormaContador(0), 0},
        {"tres", registros::FormaContador(3), 3},
        {"desnudo", QByteArray("2"), 2},
        {"menos", registros::FormaContador(1), 1},
        {"más", registros::FormaContador(4), 3},
        {"falta", std::nullopt, 3},
        {"vacío", QByteArray(""), 3},
        {"basura", QByteArray("\xff\xfe garbage"), 3},
        {"blancos", QByteArray("   \r\n"), 3},
        {"negativo", QByteArray("-1"), 3},
        {"enorme", QByteArray("99999"), 3},
    };
    // Three saved games in their file: the count is believed when it is a number up to the
    // games the file holds; otherwise the games the file holds are counted.
    escribir(QStringLiteral("Guardar.rnd"), QByteArray(3 * 65, ' '));
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The count file is removed on every pass, so the missing case really is missing and no
        // earlier case leaks into the next.
        QFile::remove(QStringLiteral("Ultimo.dat"));
        if (caso.contenido) escribir(QStringLiteral("Ultimo.dat"), *caso.contenido);
        // The program is restarted so that start-up reads the count file again.
        reiniciar();
        EXPECT_EQ(p->Tiluk.último, caso.último);
        // Resume is enabled exactly when the count is not zero.
        EXPECT_EQ(p->Tiluk.mnuReanudar.Enabled, caso.último != 0);
    }
}

TEST_F(ArranqueTest, TheMainWindowKeepsItsLayout) {
    instalar();
    iniciar();
    auto& t = p->Tiluk;
    EXPECT_EQ(t.ClientWidth, 11910);
    EXPECT_EQ(t.ClientHeight, 8220);
    EXPECT_EQ(t.Caption, QStringLiteral("Juego de Tiluk. Versión 1.5"));
    EXPECT_TRUE(t.KeyPreview);
    EXPECT_EQ(t.lblLetra[1].Left, 360);
    // Letter boxes are 780 twips apart, and the error boxes below are 1020 apart.
    EXPECT_EQ(t.lblLetra[10].Left, 360 + 780 * 9);
    EXPECT_EQ(t.lblLetra[4].Top, 3870);
    EXPECT_EQ(t.lblError[7].Left, 1710 + 1020 * 6);
    // Consonants in rows of five, Y and Z alone on the fifth row; vowels in one column.
    EXPECT_EQ(t.lblTecla[1].Caption, QStringLiteral("B"));
    EXPECT_EQ(t.lblTecla[12].Caption, QStringLiteral("Ñ"));
    // Key 7 lies on the second row of five, in its second column, so it sits one 540-twip step
    // right and one step down.
    EXPECT_EQ(t.lblTecla[7].Left, 9210 + 540);
    EXPECT_EQ(t.lblTecla[7].Top, 5340 + 540);
    EXPECT_EQ(t.lblTecla[22].Caption, QStringLiteral("Z"));
    // Z is key 22: on the fifth row, second column.
    EXPECT_EQ(t.lblTecla[22].Left, 9210 + 540);
    EXPECT_EQ(t.lblTecla[22].Top, 5340 + 540 * 4);
    EXPECT_EQ(t.lblTecla[25].Caption, QStringLiteral("I"));
    EXPECT_EQ(t.lblTecla[25].Left, 8640);
    EXPECT_EQ(t.lblTecla[25].Top, 5340 + 540 * 2);
    EXPECT_EQ(t.lblComodín[2].Left, 9900);
    EXPECT_EQ(t.lblComodín[7].Left, 9780);
    EXPECT_EQ(t.lblComodín[7].Top, 4410);
    // Only the first three of the ten wildcards are shown.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(t.lblComodín[i].Visible, i <= 3) << i;
    EXPECT_TRUE(t.cmdMostrar.Default);
    EXPECT_FALSE(t.cmdMostrar.Enabled);
    EXPECT_FALSE(t.cmdOcultar.Visible);
    EXPECT_EQ(t.picFondo[4].Height, 5415);
    EXPECT_EQ(t.picFondo[5].Height, 5400);
}

// No label runs past the window's edges: the clock, the name and the keyboard's panel end at
// its right edge, with their borders and centred texts whole.
TEST_F(ArranqueTest, EveryLabelOfTheMainWindowStandsInsideIt) {
    instalar();
    iniciar();
    const auto& t = p->Tiluk;
    int medidas = 0;
    // Every label of the window is checked. The count below makes sure the loop really looked at
    // more than 70 of them.
    for (const plataforma::Control* c : t.Controls) {
        if (c->kind() != plataforma::Control::Kind::Label) continue;
        SCOPED_TRACE(c->Name.toStdString() + std::to_string(c->Index));
        EXPECT_GE(c->Left, 0);
        EXPECT_GE(c->Top, 0);
        EXPECT_LE(c->Left + c->Width, t.ClientWidth);
        EXPECT_LE(c->Top + c->Height, t.ClientHeight);
        ++medidas;
    }
    EXPECT_GT(medidas, 70);
    // The name and the clock end exactly at the window's right edge.
    EXPECT_EQ(t.lblNombre.Left + t.lblNombre.Width, t.ClientWidth);
    EXPECT_EQ(t.lblTiempo.Left + t.lblTiempo.Width, t.ClientWidth);
}

// Every menu and entry in its order, with its caption and shortcut; a separator between
// every two entries.
TEST_F(ArranqueTest, TheMenusCarryTheirCaptionsShortcutsAndSeparators) {
    instalar();
    iniciar();
    QStringList vistos;
    for (const plataforma::MenuItem* m : p->Tiluk.Menus) {
        vistos << m->Caption;
        for (std::size_t i = 0; i < m->Items.size(); ++i) {
            const plataforma::MenuItem* e = m->Items[i];
            // Entries sit at even positions and separators at odd ones, so a menu of six entries
            // holds eleven items.
            EXPECT_EQ(e->IsSeparator(), i % 2 == 1) << e->Name.toStdString();
            if (!e->IsSeparator())
                vistos << QStringLiteral("  %1 [%2]").arg(e->Caption, e->Shortcut);
        }
    }
    // clang-format off
    const QStringList menús = {
        "&Juego",
        "  Nuevo [Ctrl+N]",
        "  Reanudar partida [Ctrl+R]",
        "  Guardar partida [Ctrl+G]",
        "  Últimas partidas [Ctrl+U]",
        "  Sonido [Ctrl+D]",
        "  Salir [Ctrl+S]",
        "&Modos",
        "  Castellano e inglés (15 y 15). 6 niveles [Ctrl+E]",
        "  Inglés y castellano (15 y 15). 6 niveles [Ctrl+Y]",
        "  Castellano (las 30). 3 niveles [Ctrl+C]",
        "  Inglés (las 30). 3 niveles [Ctrl+I]",
        "  Castellano o inglés (una de cada). 3 niveles [Ctrl+O]",
        "&Tiempo",
        "  Indefinido [F5]",
        "  1 minuto [F1]",
        "  2 minutos [F2]",
        "  3 minutos [F3]",
        "  4 minutos [F4]",
        "&Cuadros de honor",
        "  Castellano e inglés []",
        "  Inglés y castellano []",
        "  Castellano []",
        "  Inglés []",
        "  Castellano o inglés []",
        "&Ayuda",
        "  Normas del juego []",
        "  Acerca de... []",
    };
    // clang-format on
    EXPECT_EQ(vistos, menús);
}

TEST_F(ArranqueTest, SalirAndTheCloseBoxEndTheProgramAtOnce) {
    instalar();
    iniciar();
    // The harness turns the end of the program into an exception, so each way out can be checked
    // without stopping the test run.
    EXPECT_THROW(p->Tiluk.mnuSalir.Activate(), prueba::ProgramaTerminado);
    EXPECT_THROW(p->Tiluk.CloseBox(), prueba::ProgramaTerminado);
    // Quitting leaves no game file behind.
    EXPECT_FALSE(existe(QStringLiteral("Part.rnd")));
}

}  // namespace
