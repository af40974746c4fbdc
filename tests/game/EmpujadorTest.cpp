/*
 * Tests of what failures do to the game: Tiluk being pushed step by step, the failed letters after
 * "Fallos:", the advice at the sixth failure, and the fall at the seventh that ends the game. They
 * also cover the plural wording, the offer to resume saved games, the scoring of the last won
 * word, and how a time-out differs from a fall. The fixture calls ponerDibujos before each test,
 * and the first test reads the picture back through dibujo().
 */
#include "tests/game/Partida.h"

namespace {

using prueba::Partida;

class EmpujadorTest : public Partida {
  protected:
    void SetUp() override {
        Partida::SetUp();
        ponerDibujos();
    }
};

TEST_F(EmpujadorTest, EachFailurePushesTiluk) {
    // Row n holds the expected layout after n failures. For the first five steps the plate moves
    // right by 1140 (540 to 1680), with the arm always 255 past the plate and Tiluk 480 past it.
    // The step from six to seven failures moves only 890 (6240 to 7130). At five and six failures
    // Tiluk5 drops to top 60.
    const struct {
        int plato, brazo, tiluk;
        const char* dibujo;
        int top;
    } pasos[] = {
        {540, 795, 1020, "Tiluk1.bmp", -60},   {1680, 1935, 2160, "Tiluk2.bmp", -60},
        {2820, 3075, 3300, "Tiluk3.bmp", -60}, {3960, 4215, 4440, "Tiluk2.bmp", -60},
        {5100, 5355, 5580, "Tiluk3.bmp", -60}, {6240, 6495, 6720, "Tiluk5.bmp", 60},
        {7130, 7385, 7610, "Tiluk5.bmp", 60},  {8520, 8775, 9000, "Tiluk6.bmp", -60},
    };
    t().ElegirModo(3);
    empezarEn(21, 22);  // NIÑA, no hints
    // None of these consonants is in NIÑA, so each typed letter is a miss, and the letter for
    // failure n is typed before row n is checked.
    const QString faltan = QStringLiteral("BCDFGHJ");
    for (int fallos = 0; fallos <= 7; ++fallos) {
        SCOPED_TRACE(fallos);
        if (fallos > 0) teclear(faltan.mid(fallos - 1, 1));
        const auto& paso = pasos[fallos];
        EXPECT_EQ(t().Fallo, fallos);
        EXPECT_EQ(t().shpEmpujador1.Left, paso.plato);
        EXPECT_EQ(t().shpEmpujador2.Width, paso.brazo);
        EXPECT_EQ(t().picTiluk.Left, paso.tiluk);
        EXPECT_EQ(dibujo(), QString::fromLatin1(paso.dibujo));
        EXPECT_EQ(t().picTiluk.Top, paso.top);
        for (int i = 1; i <= 7; ++i) {
            // Only the first n error boxes show, each holding the letter missed at that step.
            EXPECT_EQ(t().lblError[i].Visible, i <= fallos);
            if (i <= fallos) {
                EXPECT_EQ(t().lblError[i].Caption, faltan.mid(i - 1, 1));
            }
        }
        // The clock, the time limit and the name stay on show until the seventh failure.
        for (const plataforma::Control* c : std::initializer_list<const plataforma::Control*>{
                 &t().lblTiempo, &t().Label8, &t().lblMensajeTiem, &t().lblNombre}) {
            EXPECT_EQ(c->Visible, fallos < 7) << c->Name.toStdString();
        }
    }
}

// The first wrong letter of every word stands in the first box after "Fallos:", typed or
// pressed on the screen's keyboard.
TEST_F(EmpujadorTest, TheFirstWrongLetterOfEveryWordShowsAfterFallos) {
    t().ElegirModo(3);
    nuevo();
    for (int palabra = 1; palabra <= 3; ++palabra) {
        SCOPED_TRACE(palabra);
        ASSERT_EQ(t().NúmPalabra, palabra);
        for (int i = 1; i <= 7; ++i) EXPECT_FALSE(t().lblError[i].Visible) << i;
        // The loop picks the first consonant absent from the compared part of the word, so the key
        // is sure to miss.
        const auto [desde, hasta] = comparadas();
        const QString enJuego = t().Palabra.mid(desde - 1, hasta - desde + 1);
        const QString consonantes = QStringLiteral("BCDFGHJKLMNÑPQRSTVWXYZ");
        int tecla = 1;
        while (enJuego.contains(consonantes[tecla - 1])) ++tecla;
        const QString letra = consonantes.mid(tecla - 1, 1);
        // Word 2 misses through the on-screen keyboard, whose key numbers follow the same
        // consonant order.
        if (palabra == 2) {
            t().cmdMostrar.Click();
            t().lblTecla_Click(tecla);
        } else {
            teclear(letra);
        }
        EXPECT_EQ(t().Fallo, 1);
        EXPECT_TRUE(t().lblError[1].Visible);
        EXPECT_EQ(t().lblError[1].Caption, letra);
        EXPECT_FALSE(t().lblError[2].Visible);
        EXPECT_TRUE(t().lblTiempo.Visible);
        EXPECT_TRUE(t().lblNombre.Visible);
        EXPECT_TRUE(t().lblMensajeTiem.Visible);
        // Solving the word moves the loop to the next word, whose error boxes must start hidden.
        resolver();
    }
}

TEST_F(EmpujadorTest, TheSixthFailureAdvisesAWildcardWhenOneIsHeld) {
    // With 3 wildcards the sixth failure advises one and plays its sound. With 0 it only says
    // "Mal.". In both cases anguish starts and the game goes on.
    for (int comodines : {3, 0}) {
        SCOPED_TRACE(comodines);
        reiniciar();
        empezarEn(11, 22);
        t().comodines = static_cast<std::int16_t>(comodines);
        s.sonido.órdenes.clear();
        fallar(6);
        EXPECT_EQ(t().Label5.Caption,
                  comodines ? QStringLiteral("¡Usa un comodín!") : QStringLiteral("Mal."));
        EXPECT_EQ(s.sonido.órdenes.contains(QStringLiteral("sonComodín Open Comodín.wav")),
                  comodines != 0);
        EXPECT_TRUE(t().lblComentAngus.Visible);
        EXPECT_TRUE(t().AngustiaTiluk1.Enabled);
        EXPECT_FALSE(t().fSinPartida);
    }
}

TEST_F(EmpujadorTest, TheSeventhFailureMakesTilukFallAndEndsTheGame) {
    t().ElegirModo(4);
    t().ElegirTiempo(2);
    empezarEn(21, 2);  // BOSS
    t().cmdMostrar_Click();
    // Saving is enabled by hand to show that the fall disables it.
    t().mnuGuardar.Enabled = true;
    s.sonido.órdenes.clear();
    fallar(7);
    EXPECT_EQ(t().Label5.Caption,
              QStringLiteral("Has fallado. La palabra clave es BOSS. Jefe. Fin de juego."));
    EXPECT_EQ(t().Caídas, 1);
    EXPECT_TRUE(t().fSinPartida);
    EXPECT_TRUE(t().CaídaTiluk1.Enabled);
    EXPECT_TRUE(s.sonido.órdenes.contains(QStringLiteral("sonCaída Open Caída.wav")));
    for (plataforma::Control* c : std::initializer_list<plataforma::Control*>{
             &t().lblTiempo, &t().lblNombre, &t().Label8, &t().lblMensajeTiem, &t().lblTeclado,
             &t().lblTecla[5], &t().cmdOcultar, &t().cmdMostrar, &t().shpMosOcul, &t().Shape1,
             &t().lblComodín[1], &t().lblComentAngus}) {
        EXPECT_FALSE(c->Visible) << c->Name.toStdString();
    }
    EXPECT_TRUE(t().lblComodín[1].ToolTipText->isEmpty());
    // After the fall the menus for a new game, mode 3 and time 2 are open again, and the word
    // number stays at 21.
    EXPECT_TRUE(t().mnuNuevo.Enabled);
    EXPECT_TRUE(t().EntradasModo[3].Enabled);
    EXPECT_TRUE(t().EntradasTiempo[2].Enabled);
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    EXPECT_FALSE(t().mnuReanudar.Enabled);
    EXPECT_FALSE(t().tmrTiempo.Enabled);
    EXPECT_EQ(t().NúmPalabra, 21);
}

TEST_F(EmpujadorTest, APluralPlayerFallsInThePlural) {
    nuevo(QStringLiteral("Ana e Inés"));
    fallar(7);
    EXPECT_TRUE(
        t().Label5.Caption->startsWith(QStringLiteral("Habéis fallado. La palabra clave es ")));
}

TEST_F(EmpujadorTest, TheEndOfAGameOffersResumingWhenGamesAreSaved) {
    nuevo();
    // The save file gets two 65-byte blocks and Ultimo.dat holds 2. After the fall último reads 2
    // and Reanudar is enabled.
    escribir(QStringLiteral("Guardar.rnd"), QByteArray(2 * 65, ' '));
    escribir(QStringLiteral("Ultimo.dat"), " 2 \r\n");
    fallar(7);
    EXPECT_EQ(t().último, 2);
    EXPECT_TRUE(t().mnuReanudar.Enabled);
}

TEST_F(EmpujadorTest, TheLastWordIsScoredByTheWonGameItself) {
    const struct {
        int fallos, tiluks, plenos;
        bool plural;
        const char* línea;
    } casos[] = {{0, 15, 1, false, "¡Enhorabuena, lo has conseguido! ¿Otra partida?"},
                 {3, 9, 0, true, "¡Enhorabuena, lo habéis conseguido! ¿Otra partida?"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fallos);
        reiniciar();
        // Caídas is set to 3 to show that a won game resets it to 0.
        t().Caídas = 3;
        t().ElegirModo(3);
        empezarEn(30, 22);  // NIÑA without hints
        t().plural = c.plural;
        const auto puntos = t().puntos;
        const auto plenos = t().plenos;
        // The score screen is counted before the win, so the test can show that winning opens no
        // extra one.
        const int aperturas = static_cast<int>(s.modal.abiertos.count(QStringLiteral("frmPuntos")));
        fallar(c.fallos);
        teclear(QStringLiteral("NIÑA"));
        EXPECT_EQ(t().puntos - puntos, c.tiluks);
        EXPECT_EQ(t().plenos - plenos, c.plenos);
        EXPECT_EQ(t().lblPuntos.Caption, QString::number(t().puntos));
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.línea));
        EXPECT_EQ(t().Caídas, 0);
        EXPECT_TRUE(t().lblComodín[1].ToolTipText->isEmpty());
        EXPECT_EQ(s.modal.abiertos.count(QStringLiteral("frmPuntos")),
                  aperturas);  // no bonus screen for it
    }
}

TEST_F(EmpujadorTest, ATimeOutAtSixFailuresGivesNoWildcardHint) {
    // Time choice 1 runs out after 60 seconds. At six failures that ends the game as a time-out,
    // not a fall, and Caídas stays 0.
    t().ElegirTiempo(1);
    nuevo();
    fallar(6);
    s.reloj.avanzar(60 * 1000);
    EXPECT_TRUE(t().fTiempoAgotado);
    EXPECT_TRUE(t().Label5.Caption->startsWith(QStringLiteral("¡TIEMPO! La palabra clave es ")));
    EXPECT_EQ(t().Caídas, 0);
}

TEST_F(EmpujadorTest, TheFallHidesEveryPlayControlAndATimeOutNone) {
    // A fresh program is built for each case. The fall hides all of these controls, including the
    // 27 keys and the 10 wildcard boxes, while a time-out leaves every one of them shown.
    for (const bool caída : {true, false}) {
        SCOPED_TRACE(caída ? "fall" : "time-out");
        p = std::make_unique<Programa>(s.servicios);
        iniciar();
        p->frmPresenta.Form_Click();
        t().ElegirTiempo(1);
        nuevo();
        t().cmdMostrar_Click();
        t().comodines = 10;
        for (int i = 1; i <= 10; ++i) t().lblComodín[i].Visible = true;
        std::vector<plataforma::Control*> juego = {
            &t().lblMensajeTiem, &t().lblTiempo,  &t().Label8,     &t().lblNombre, &t().lblTeclado,
            &t().linTeclado,     &t().cmdOcultar, &t().shpMosOcul, &t().Shape1};
        for (int i = 1; i <= 27; ++i) {
            juego.push_back(&t().shpTecla[i]);
            juego.push_back(&t().lblTecla[i]);
        }
        for (int i = 1; i <= 10; ++i) juego.push_back(&t().lblComodín[i]);
        for (plataforma::Control* c : juego) ASSERT_TRUE(c->Visible) << c->Name.toStdString();
        if (caída) {
            fallar(7);
        } else {
            s.reloj.avanzar(60 * 1000);
        }
        ASSERT_TRUE(t().fSinPartida);
        for (plataforma::Control* c : juego) {
            EXPECT_EQ(c->Visible, !caída) << c->Name.toStdString() << ' ' << c->Index;
        }
        // In both cases cmdMostrar is left hidden.
        EXPECT_FALSE(t().cmdMostrar.Visible);
    }
}

}  // namespace
