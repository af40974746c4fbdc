/*
 * Tests of the wildcard (comodín) boxes. They cover arming and disarming by clicking the first
 * box, the blinking while armed, spending an armed wildcard on a letter box, the clicks that spend
 * nothing, and the extra wildcard at word 16. Every test drives the program through the Partida
 * helpers (empezarEn, teclear, sortear, fallar) and then reads the game's fields through t(). It
 * reads the recorded sound commands through s.sonido.órdenes and moves time with s.reloj.avanzar.
 */
#include "tests/game/Partida.h"

namespace {

using prueba::Partida;

class ComodinesTest : public Partida {
  protected:
    void SetUp() override {
        Partida::SetUp();
        // The mode is chosen after the base SetUp has built the program, so every test starts in
        // mode 3.
        t().ElegirModo(3);
    }
};

TEST_F(ComodinesTest, AnArmedWildcardBlinksAndASecondClickDisarmsIt) {
    t().mnuSonido_Click();  // the key click plays with sound off too
    empezarEn(21, 22);
    // Sound commands from starting the game are cleared, so the count of two at the end comes only
    // from the arming click and the disarming click.
    s.sonido.órdenes.clear();
    t().lblComodín_Click(1);
    EXPECT_TRUE(t().fComodín);
    EXPECT_EQ(t().comod, 1);
    QString parpadeo;
    // The box is sampled after each 300 ms step, and the expected pattern "0101" means the blink
    // starts by hiding the box.
    for (int i = 0; i < 4; ++i) {
        s.reloj.avanzar(300);
        parpadeo += t().lblComodín[1].Visible ? '1' : '0';
    }
    EXPECT_EQ(parpadeo, QStringLiteral("0101"));
    // A second click on the same box undoes the arming. The flag and comod go back to 0, the box
    // is left shown, both blink timers stop and the count of 3 is untouched.
    t().lblComodín_Click(1);
    EXPECT_FALSE(t().fComodín);
    EXPECT_EQ(t().comod, 0);
    EXPECT_TRUE(t().lblComodín[1].Visible);
    EXPECT_FALSE(t().tmrComodín1.Enabled);
    EXPECT_FALSE(t().tmrComodín2.Enabled);
    EXPECT_EQ(t().comodines, 3);
    EXPECT_EQ(s.sonido.órdenes.count(QStringLiteral("sonTeclado Open Teclado.wav")), 2);
}

TEST_F(ComodinesTest, OnlyTheFirstBoxInAGameOutsideTheAnguishReacts) {
    t().lblComodín_Click(1);  // no game yet
    EXPECT_FALSE(t().fComodín);
    empezarEn(21, 22);
    t().lblComodín_Click(2);
    EXPECT_FALSE(t().fComodín);
    // NúmAngustia is set by hand to put the game in the anguish state without six real failures.
    t().NúmAngustia = 1;
    t().lblComodín_Click(1);
    EXPECT_FALSE(t().fComodín);
    EXPECT_TRUE(s.sonido.órdenes.filter(QStringLiteral("sonTeclado")).isEmpty());
}

TEST_F(ComodinesTest, SpendingPlaysTheBoxLetterAndKeepsSavingOpen) {
    empezarEn(21, 22);  // NIÑA, no hints
    ASSERT_TRUE(t().mnuGuardar.Enabled);
    t().lblComodín_Click(1);
    // Box 3 of NIÑA is Ñ. Spending on it drops the count from 3 to 2 and hides box 3, the highest
    // held box, while box 1 stays. Key 12 is Ñ in the order BCDFGHJKLMNÑ and gets bordered as
    // used.
    t().lblLetra_Click(3);
    EXPECT_EQ(casillas(), QStringLiteral("__Ñ_"));
    EXPECT_EQ(t().comodines, 2);
    EXPECT_FALSE(t().lblComodín[3].Visible);
    EXPECT_TRUE(t().lblComodín[1].Visible);
    EXPECT_FALSE(t().fComodín);
    EXPECT_TRUE(t().mnuGuardar.Enabled);
    EXPECT_TRUE(t().lblTecla[12].Bordered);
}

TEST_F(ComodinesTest, ATriedLetterOrABoxPastTheWordSpendsNothing) {
    empezarEn(21, 22);
    teclear(QStringLiteral("I"));
    t().lblComodín_Click(1);
    for (int caja : {2, 5, 10}) {
        // The caption is cleared each round, so each box proves its own "Repetida." message.
        t().Label5.Caption = QString();
        t().lblLetra_Click(caja);
        // Box 2 holds the already typed I, and boxes 5 and 10 lie past the four-letter word. All
        // three keep the wildcard armed and the count at 3.
        EXPECT_EQ(t().Label5.Caption, QStringLiteral("Repetida.")) << caja;
        EXPECT_TRUE(t().fComodín);
        EXPECT_EQ(t().comodines, 3);
    }
    EXPECT_EQ(t().NúmLetrasUsadas, 1);
}

TEST_F(ComodinesTest, AWildcardOnAHintBoxWhoseLetterIsNowhereElseIsAFailure) {
    empezarEn(1, 22);  // NIÑA with N and A shown
    t().lblComodín_Click(1);
    // Box 1 is the hint N, which stands nowhere else in the word. The spend counts both as a used
    // wildcard and as failure 1, with N in the first error box.
    t().lblLetra_Click(1);
    EXPECT_EQ(t().comodines, 2);
    EXPECT_EQ(t().Fallo, 1);
    EXPECT_EQ(t().lblError[1].Caption, QStringLiteral("N"));
}

TEST_F(ComodinesTest, SpendingTheLastWildcardHidesTheFirstBox) {
    empezarEn(21, 22);
    t().comodines = 1;
    t().lblComodín_Click(1);
    t().lblLetra_Click(2);
    EXPECT_EQ(t().comodines, 0);
    EXPECT_FALSE(t().lblComodín[1].Visible);
    EXPECT_TRUE(t().Shape1.Visible);
}

// Two starting counts are tried: 3 becomes 4 and gains the message and sound, while 10 stays at 10
// and gets neither.
TEST_F(ComodinesTest, WordSixteenGivesAWildcardButNeverAnEleventh) {
    for (int antes : {3, 10}) {
        SCOPED_TRACE(antes);
        reiniciar();
        nuevo();
        t().comodines = static_cast<std::int16_t>(antes);
        // The boxes shown are made to match the count set by hand, so the check on box
        // t().comodines reads a consistent row.
        for (int i = 1; i <= 10; ++i) t().lblComodín[i].Visible = i <= antes;
        t().Fallo = 1;  // no pleno on the screen before word 16
        s.sonido.órdenes.clear();
        t().NúmPalabra = 15;
        // Moving from word 15 gives word 16, where the bonus is granted.
        t().SiguientePalabra();
        EXPECT_EQ(t().comodines, std::min(antes + 1, 10));
        EXPECT_TRUE(t().lblComodín[t().comodines].Visible);
        EXPECT_EQ(
            t().Label5.Caption == QStringLiteral("Has llegado a la palabra 16. Comodín extra."),
            antes < 10);
        EXPECT_EQ(s.sonido.órdenes.contains(QStringLiteral("sonPal16 Open Pal16.wav")), antes < 10);
    }
}

TEST_F(ComodinesTest, TheBoxesAnswerTheirOwnClicks) {
    empezarEn(21, 22);  // NIÑA, no hints
    for (int caja = 2; caja <= 10; ++caja) {
        // Each box's own Click reaches the shared handler with its index, and only box 1 may arm.
        t().lblComodín[caja].Click();
        EXPECT_FALSE(t().fComodín) << caja;
    }
    // Each letter box of the word spends an armed wildcard on its own letter.
    const QString letras = QStringLiteral("NIÑA");
    for (int caja = 1; caja <= 4; ++caja) {
        SCOPED_TRACE(caja);
        // A fresh program is built for each box, repeating the fixture's start-up, because
        // spending a wildcard leaves state behind.
        p = std::make_unique<Programa>(s.servicios);
        iniciar();
        p->frmPresenta.Form_Click();
        t().ElegirModo(3);
        empezarEn(21, 22);
        t().lblComodín[1].Click();
        ASSERT_TRUE(t().fComodín);
        t().lblLetra[caja].Click();
        EXPECT_FALSE(t().fComodín);
        EXPECT_EQ(t().comodines, 2);
        EXPECT_EQ(t().lblLetra[caja].Caption, letras.mid(caja - 1, 1));
    }
}

TEST_F(ComodinesTest, AWildcardThatCompletesTheWordSolvesIt) {
    empezarEn(21, 22);  // NIÑA, no hints
    teclear(QStringLiteral("NIA"));
    const auto plenos = t().plenos;
    // The draw for the next word is fixed at 9. Completing NIÑA with the wildcard then moves on to
    // word 22, PAPA.
    sortear({9});
    t().lblComodín[1].Click();
    t().lblLetra[3].Click();
    EXPECT_EQ(t().NúmPalabra, 22);
    EXPECT_EQ(t().Palabra, QStringLiteral("PAPA"));
    EXPECT_EQ(t().comodines, 2);
    EXPECT_EQ(t().plenos, plenos + 1);  // a word finished with a wildcard and no failure is a pleno
    EXPECT_FALSE(t().fComodín);
    EXPECT_TRUE(t().tmrTiempo.Enabled);
}

TEST_F(ComodinesTest, AWildcardThatBringsTheSixthFailureAdvisesTheNextOne) {
    const struct {
        const char* nombre;
        const char* consejo;
    } casos[] = {{"Ana", "¡Usa un comodín!"}, {"Ana y Luis", "¡Usad un comodín!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.consejo);
        p = std::make_unique<Programa>(s.servicios);
        iniciar();
        p->frmPresenta.Form_Click();
        t().ElegirModo(3);
        nuevo(QString::fromUtf8(c.nombre));
        // Starting from word 0 with the draw fixed at 22 makes SiguientePalabra open NIÑA with its
        // hints.
        t().NúmPalabra = 0;
        sortear({22});  // NIÑA with N and A shown
        t().SiguientePalabra();
        // Five misses plus the wildcard's miss on N make the sixth failure, and the advice line
        // depends on the singular or plural name.
        fallar(5);
        s.sonido.órdenes.clear();
        t().lblComodín[1].Click();
        t().lblLetra[1].Click();  // N stands only in its hint box: a miss
        EXPECT_EQ(t().Fallo, 6);
        EXPECT_EQ(t().comodines, 2);
        EXPECT_EQ(t().lblError[6].Caption, QStringLiteral("N"));
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.consejo));
        EXPECT_TRUE(s.sonido.órdenes.contains(QStringLiteral("sonComodín Open Comodín.wav")));
        EXPECT_TRUE(t().AngustiaTiluk1.Enabled);
        EXPECT_FALSE(t().fSinPartida);
    }
}

}  // namespace
