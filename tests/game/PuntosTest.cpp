/*
 * Tests for the bonus screen frmPuntos, loaded as the word cycle loads it after a solved word.
 * Each word adds 5 tiluks plus a bonus that shrinks with the failures, shown as blinking tokens.
 * The tests also cover the pleno messages and sounds, a wildcard on every third pleno, and a
 * wildcard for passing 200 tiluks. puntuar sets the failures and the word number and then calls
 * Load, which computes everything checked here.
 */
#include "tests/game/Partida.h"

namespace {

using prueba::Partida;

// The bonus screen, opened as the word cycle opens it after a solved word.
class PuntosTest : public Partida {
  protected:
    // The sound log is cleared after nuevo so that only the sounds of the bonus screen are
    // counted.
    void SetUp() override {
        Partida::SetUp();
        nuevo();
        s.sonido.órdenes.clear();
    }
    juego::frmPuntos& f() { return p->frmPuntos; }
    // Fallo and NúmPalabra are 16-bit fields, so the values are narrowed before Load reads them.
    void puntuar(int fallos, int palabra = 5) {
        t().Fallo = static_cast<std::int16_t>(fallos);
        t().NúmPalabra = static_cast<std::int16_t>(palabra);
        f().Load();
    }
    // The token boxes are indexed from 1 to 10.
    int fichas() {
        int n = 0;
        for (int i = 1; i <= 10; ++i) n += f().picBonifi[i].Visible ? 1 : 0;
        return n;
    }
};

// Each row is failures, word total, tokens shown and whether they blink. With no failure the bonus
// is 10 (total 15, ten tokens). Otherwise the bonus and the tokens are 7 minus the failures: 1
// failure gives 6 and a total of 11, and 6 failures give 1 and a total of 6. Only 0 to 2 failures
// blink.
TEST_F(PuntosTest, EachWordScoresFivePlusItsBonus) {
    const struct {
        int fallos, total, fichas;
        bool parpadea;
    } casos[] = {
        {0, 15, 10, true}, {1, 11, 6, true}, {2, 10, 5, true}, {3, 9, 4, false}, {6, 6, 1, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fallos);
        t().puntos = 100;
        t().plenos = 0;
        puntuar(c.fallos);
        EXPECT_EQ(t().puntos, 100 + c.total);
        EXPECT_EQ(t().lblPuntos.Caption, QString::number(100 + c.total));
        EXPECT_EQ(f().Label4.Caption, QString::number(c.total));
        EXPECT_EQ(f().Label2.Caption,
                  QStringLiteral("Tiluks de bonificación: %1").arg(c.total - 5));
        EXPECT_EQ(fichas(), c.fichas);
        EXPECT_EQ(f().Label5.Visible, c.fallos == 0);
        EXPECT_EQ(t().plenos, c.fallos == 0 ? 1 : 0);
        // The bonus label is wider on a pleno screen.
        EXPECT_EQ(f().Label2.Width, c.fallos == 0 ? 4905 : 4725);
        EXPECT_EQ(f().Timer1.Enabled, c.parpadea);
        f().cmdAceptar.Click();
        EXPECT_FALSE(f().IsLoaded());
    }
}

// There are 14 ticks of 300 ms. The tokens alternate hidden and shown six times, then stay shown,
// and both timers stop.
TEST_F(PuntosTest, TheTokensBlinkSixTimesAndEndShown) {
    puntuar(1);
    QString fases;
    for (int i = 0; i < 14; ++i) {
        s.reloj.avanzar(300);
        fases += fichas() == 6 ? '1' : '0';
    }
    EXPECT_EQ(fases, QStringLiteral("01010101010111"));
    EXPECT_FALSE(f().Timer1.Enabled);
    EXPECT_FALSE(f().Timer2.Enabled);
}

// Every screen blinks its six times and stops: the second and the third as the first, and a
// screen opened after one closed in the middle of its blinking.
TEST_F(PuntosTest, EveryScreenBlinksSixTimesAndStops) {
    // The first screen is closed after 900 ms, in the middle of its blinking, to show that the
    // next screen starts a full blink of its own.
    puntuar(1);
    s.reloj.avanzar(900);
    f().cmdAceptar.Click();
    for (int fallos : {1, 0, 2}) {
        SCOPED_TRACE(fallos);
        puntuar(fallos);
        // On a pleno all ten tokens show; otherwise 7 minus the failures, so 1 failure shows 6 and
        // 2 failures show 5.
        const int fichasDeLaPalabra = fallos == 0 ? 10 : 7 - fallos;
        EXPECT_EQ(fichas(), fichasDeLaPalabra);
        QString fases;
        for (int i = 0; i < 20; ++i) {
            s.reloj.avanzar(300);
            // A '?' marks any count other than all or none, which the expected pattern does not
            // allow.
            fases += fichas() == fichasDeLaPalabra ? '1' : fichas() == 0 ? '0' : '?';
        }
        EXPECT_EQ(fases, QStringLiteral("01010101010111111111"));
        EXPECT_FALSE(f().Timer1.Enabled);
        EXPECT_FALSE(f().Timer2.Enabled);
        f().cmdAceptar.Click();
    }
}

// The pleno label is checked on every tick to be visible exactly when all ten tokens are.
TEST_F(PuntosTest, PlenoBlinksWithTheTokens) {
    puntuar(0);
    QString fases;
    for (int i = 0; i < 14; ++i) {
        s.reloj.avanzar(300);
        ASSERT_EQ(f().Label5.Visible, fichas() == 10) << i;
        fases += f().Label5.Visible ? '1' : '0';
    }
    EXPECT_EQ(fases, QStringLiteral("01010101010111"));
}

// plural picks "habéis" over "has". With no pleno before, the line says "un", otherwise "otro".
// When this pleno is a multiple of three, a wildcard line replaces it: 2 before makes the third
// pleno ("un comodín extra"), and 5 and 26 make the sixth and the 27th ("otro").
TEST_F(PuntosTest, PlenoMessagesInTheSingularAndThePlural) {
    const struct {
        bool plural;
        int plenosAntes;
        const char* línea;
    } casos[] = {
        {false, 0, "¡Bien, has conseguido un pleno!"},
        {true, 0, "¡Bien, habéis conseguido un pleno!"},
        {false, 1, "¡Bien, has conseguido otro pleno!"},
        {true, 3, "¡Bien, habéis conseguido otro pleno!"},
        {false, 2, "¡Estupendo, has conseguido un comodín extra!"},
        {true, 2, "¡Estupendo, habéis conseguido un comodín extra!"},
        {false, 5, "¡Estupendo, has conseguido otro comodín extra!"},
        {true, 26, "¡Estupendo, habéis conseguido otro comodín extra!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.línea);
        t().plural = c.plural;
        t().plenos = static_cast<std::int16_t>(c.plenosAntes);
        t().puntos = 0;
        t().comodines = 3;
        s.sonido.órdenes.clear();
        puntuar(0);
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.línea));
        // For example, 2 plenos before plus this one gives 3, and 3 % 3 is 0, so a wildcard is
        // given.
        const bool comodín = (c.plenosAntes + 1) % 3 == 0;
        EXPECT_EQ(t().comodines, comodín ? 4 : 3);
        // There are three sound orders, and the first names the wav that matches the line.
        EXPECT_EQ(s.sonido.órdenes.size(), 3);
        EXPECT_TRUE(s.sonido.órdenes[0].endsWith(comodín ? QStringLiteral("Extra.wav")
                                                         : QStringLiteral("Pleno.wav")));
        f().Unload();
    }
}

// With ten wildcards already held, a third pleno gives no wildcard and gets the ordinary "otro
// pleno" line.
TEST_F(PuntosTest, TenWildcardsHeldGetTheOrdinaryPlenoMessage) {
    t().comodines = 10;
    t().plenos = 2;
    puntuar(0);
    EXPECT_EQ(t().comodines, 10);
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("¡Bien, has conseguido otro pleno!"));
}

// 195 + 15 = 210 passes 200: f200 is set, wildcards go from 3 to 4, and the 200 line and sound
// come. The second pleno finds f200 already set, so there is no second wildcard. It is the second
// pleno overall, not a multiple of three, so the ordinary line comes.
TEST_F(PuntosTest, PassingTwoHundredTiluksGivesOneWildcardAGame) {
    t().puntos = 195;
    t().plenos = 0;
    puntuar(0);
    EXPECT_EQ(t().puntos, 210);
    EXPECT_TRUE(f().f200);
    EXPECT_EQ(t().comodines, 4);
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("Has superado los 200 tiluks. Comodín extra."));
    EXPECT_EQ(s.sonido.órdenes.filter(QStringLiteral("Open")),
              QStringList{"sonTiluk200 Open Til200.wav"});
    f().Unload();
    puntuar(0);
    EXPECT_EQ(t().comodines, 4);
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("¡Bien, has conseguido otro pleno!"));
}

// Only going above 200 counts: 190 + 7 = 197 does not pass, 194 + 8 = 202 does, and 185 + 15 = 200
// does not. f200 stays set between screens, so it is cleared by hand before the last case.
TEST_F(PuntosTest, ExactlyTwoHundredIsNotPassed) {
    t().puntos = 190;
    puntuar(5);  // 7 tiluks: 197
    f().Unload();
    t().puntos = 194;
    puntuar(4);  // 8: 202
    EXPECT_TRUE(f().f200);
    f().Unload();
    t().puntos = 185;
    f().f200 = false;
    puntuar(0);  // 200
    EXPECT_FALSE(f().f200);
}

// The word-16 line is already there. The screen keeps it and plays nothing, and the wildcard from
// this third pleno still comes.
TEST_F(PuntosTest, TheScreenBeforeWordSixteenKeepsTheWordSixteenLine) {
    t().plenos = 2;
    t().Label5.Caption = QStringLiteral("Has llegado a la palabra 16. Comodín extra.");
    puntuar(0, 16);
    EXPECT_EQ(t().comodines, 4);  // the pleno wildcard comes silently
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("Has llegado a la palabra 16. Comodín extra."));
    EXPECT_TRUE(s.sonido.órdenes.isEmpty());
}

// Each of the screen's three announcements is written with the sound off, and none plays.
TEST_F(PuntosTest, WithSoundOffTheMessagesComeWithoutSounds) {
    const struct {
        int plenosAntes, puntosAntes;
        const char* línea;
    } casos[] = {
        {0, 0, "¡Bien, has conseguido un pleno!"},
        {2, 0, "¡Estupendo, has conseguido un comodín extra!"},
        {0, 190, "Has superado los 200 tiluks. Comodín extra."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.línea);
        // Sonido is set to 1 on every case, the sound-off setting these cases use.
        t().Sonido = 1;
        t().plenos = static_cast<std::int16_t>(c.plenosAntes);
        t().puntos = static_cast<std::int16_t>(c.puntosAntes);
        // f200 is cleared for each case, so the 190 case passes 200 again and the pleno cases are
        // not affected.
        f().f200 = false;
        puntuar(0);
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.línea));
        EXPECT_TRUE(s.sonido.órdenes.isEmpty());
        f().Unload();
    }
}

// A pleno that brings the tiluks to 200 exactly passes nothing: the pleno's own line and
// sound come as on any other screen.
TEST_F(PuntosTest, APlenoLandingOnExactlyTwoHundredKeepsItsOwnAnnouncement) {
    // 185 + 15 lands on 200 exactly, so f200 stays clear. The third row is a third pleno, so its
    // wildcard takes wildcards from 3 to 4.
    const struct {
        int plenosAntes, comodines;
        const char *línea, *sonido;
    } casos[] = {
        {0, 3, "¡Bien, has conseguido un pleno!", "sonPleno Open Pleno.wav"},
        {2, 4, "¡Estupendo, has conseguido un comodín extra!", "sonExtra Open Extra.wav"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.línea);
        t().plenos = static_cast<std::int16_t>(c.plenosAntes);
        t().puntos = 185;
        t().comodines = 3;
        // A word line is set first, so the check shows that the pleno's line replaced it.
        t().Label5.Caption = QStringLiteral("Palabra acertada: NIÑA.");
        f().f200 = false;
        s.sonido.órdenes.clear();
        puntuar(0);
        EXPECT_EQ(t().puntos, 200);
        EXPECT_FALSE(f().f200);
        EXPECT_EQ(t().comodines, c.comodines);
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.línea));
        EXPECT_EQ(s.sonido.órdenes.filter(QStringLiteral("Open")),
                  QStringList{QString::fromUtf8(c.sonido)});
        f().Unload();
    }
}

// 190 + 15 = 205. Both wildcards come, taking wildcards from 3 to 5 and showing boxes 4 and 5.
TEST_F(PuntosTest, APlenoWildcardAndTheTwoHundredWildcardOnOneScreen) {
    t().plenos = 2;  // this pleno is the third: a wildcard
    t().puntos = 190;
    puntuar(0);
    EXPECT_EQ(t().puntos, 205);
    EXPECT_EQ(t().comodines, 5);
    EXPECT_TRUE(t().lblComodín[4].Visible);
    EXPECT_TRUE(t().lblComodín[5].Visible);
    EXPECT_TRUE(f().f200);
    // One announcement and one sound: the 200-tiluk one.
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("Has superado los 200 tiluks. Comodín extra."));
    EXPECT_EQ(s.sonido.órdenes.filter(QStringLiteral("Open")),
              QStringList{"sonTiluk200 Open Til200.wav"});
}

// Passing 200 tiluks on a word that is no pleno fills the tenth box when nine are held, with
// its line and its sound; with ten held there is no box left, and no line or sound for one.
TEST_F(PuntosTest, TheTwoHundredWildcardFillsTheTenthBoxButNeverAnEleventh) {
    // The wildcard boxes shown are set to match the count held before, 9 or 10.
    for (int antes : {9, 10}) {
        SCOPED_TRACE(antes);
        const QString línea = QStringLiteral("Palabra acertada: NIÑA.");
        t().comodines = static_cast<std::int16_t>(antes);
        for (int i = 1; i <= 10; ++i) t().lblComodín[i].Visible = i <= antes;
        t().Label5.Caption = línea;
        t().puntos = 190;
        f().f200 = false;
        s.sonido.órdenes.clear();
        // 190 + 11 = 201, which passes 200 without a pleno.
        puntuar(1);  // 11 tiluks: 201
        EXPECT_TRUE(f().f200);
        EXPECT_EQ(t().comodines, 10);
        for (int i = 1; i <= 10; ++i) EXPECT_TRUE(t().lblComodín[i].Visible) << i;
        EXPECT_EQ(
            t().Label5.Caption,
            antes == 9 ? QStringLiteral("Has superado los 200 tiluks. Comodín extra.") : línea);
        EXPECT_EQ(s.sonido.órdenes.filter(QStringLiteral("Open")),
                  antes == 9 ? QStringList{"sonTiluk200 Open Til200.wav"} : QStringList{});
        f().Unload();
    }
}

}  // namespace
