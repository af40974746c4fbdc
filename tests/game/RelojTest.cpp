/*
 * Tests for the per-word clock, driven by advancing the manual clock s.reloj in milliseconds. They
 * cover the hurry warning 30 seconds before the limit, the time-out that ends the game, play with
 * no limit, and a time-out during a wildcard. They also cover the exit on a data-file error, clock
 * changes, sound off, and the level and bonus screens that do not count toward a word's time.
 */
#include "tests/game/Partida.h"

namespace {

using prueba::Partida;
using prueba::ProgramaTerminado;

class RelojTest : public Partida {};

TEST_F(RelojTest, TheClockWarnsAndEndsTheWordAtItsLimit) {
    const struct {
        int limite;       // minutes
        int aviso, tope;  // seconds
    } casos[] = {{1, 30, 60}, {4, 210, 240}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tope);
        reiniciar();
        ponerDibujos();
        t().ElegirTiempo(c.limite);
        nuevo();
        // The clock stops 100 ms short of the warning, and the next 1000 ms crosses it.
        s.reloj.avanzar(c.aviso * 1000 - 100);
        EXPECT_NE(t().Label5.Caption, QStringLiteral("¡Date prisa!"));
        s.sonido.órdenes.clear();
        s.reloj.avanzar(1000);
        EXPECT_EQ(t().Label5.Caption, QStringLiteral("¡Date prisa!"));
        // The hurry sound is ordered ten times.
        EXPECT_EQ(s.sonido.órdenes.count(QStringLiteral("sonPrisa Open Prisa.wav")), 10);
        // This leaves the clock 100 ms short of the limit: (aviso - 0.1) + 1 + (tope - aviso - 1)
        // seconds is tope - 0.1 seconds.
        s.reloj.avanzar((c.tope - c.aviso) * 1000 - 1000);
        EXPECT_FALSE(t().fTiempoAgotado);
        s.reloj.avanzar(100);
        EXPECT_TRUE(t().fTiempoAgotado);
        EXPECT_EQ(t().lblTiempo.Caption,
                  QStringLiteral("00:%1:00").arg(c.tope / 60, 2, 10, QChar('0')));
        EXPECT_EQ(t().Label5.Caption, QStringLiteral("¡TIEMPO! La palabra clave es ") +
                                          t().PalabraPunto + QStringLiteral(" Fin de juego."));
        EXPECT_EQ(dibujo(), QStringLiteral("Tiluk14.bmp"));
        EXPECT_TRUE(t().fSinPartida);
        EXPECT_FALSE(t().tmrTiempo.Enabled);
        EXPECT_EQ(t().Caídas, 0);
        EXPECT_EQ(t().Fallo, 0);
        EXPECT_TRUE(t().lblTiempo.Visible);  // a time-out hides nothing
        EXPECT_TRUE(t().lblComodín[1].Visible);
    }
}

TEST_F(RelojTest, WithoutALimitOnlyTheWarningAtFiftyNineAndAHalfMinutesComes) {
    nuevo();
    // 59.5 minutes is 3570 s. The warning comes even with no limit, and three more hours bring no
    // time-out.
    s.reloj.avanzar((59 * 60 + 30) * 1000);
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("¡Date prisa!"));
    s.reloj.avanzar(3 * 3600 * 1000);
    EXPECT_FALSE(t().fTiempoAgotado);
    EXPECT_TRUE(t().tmrTiempo.Enabled);
}

// Five failures leave picTiluk at Top 60, and 300 ms after its click the first wildcard's box is
// hidden. The time-out raises the picture to -60, clears the wildcard's state and timers, and
// shows the box again.
TEST_F(RelojTest, ATimeOutDisarmsAWildcardAndTakesTheFifthFailurePictureUp) {
    ponerDibujos();
    t().ElegirTiempo(1);
    t().ElegirModo(3);
    empezarEn(21, 22);
    fallar(5);
    ASSERT_EQ(t().picTiluk.Top, 60);
    t().lblComodín_Click(1);
    s.reloj.avanzar(300);
    ASSERT_FALSE(t().lblComodín[1].Visible);
    s.reloj.avanzar(60 * 1000);
    EXPECT_TRUE(t().fTiempoAgotado);
    EXPECT_EQ(t().picTiluk.Top, -60);
    EXPECT_FALSE(t().fComodín);
    EXPECT_EQ(t().comod, 0);
    EXPECT_FALSE(t().tmrComodín1.Enabled);
    EXPECT_FALSE(t().tmrComodín2.Enabled);
    EXPECT_TRUE(t().lblComodín[1].Visible);
}

TEST_F(RelojTest, AWordSolvedJustBeforeTheLimitHasNoTimeOut) {
    t().ElegirTiempo(1);
    nuevo();
    // The word is solved at 59.9 s, and the next word's clock starts again from zero.
    s.reloj.avanzar(59 * 1000 + 900);
    resolver();
    EXPECT_FALSE(t().fTiempoAgotado);
    EXPECT_EQ(t().NúmPalabra, 2);
    s.reloj.avanzar(100);
    EXPECT_EQ(t().lblTiempo.Caption, QStringLiteral("00:00:00"));
}

TEST_F(RelojTest, AFailedDataFileEndsTheProgramWhenTheSecondsRead15) {
    const struct {
        int fijado, fin;  // seconds into the word
    } casos[] = {{20, 75}, {10, 15}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fijado);
        reiniciar();
        nuevo();
        s.reloj.avanzar(c.fijado * 1000);
        t().fSalirError = true;
        // The clock stops 200 ms short of the end, and the last 200 ms throws.
        s.reloj.avanzar((c.fin - c.fijado) * 1000 - 200);
        EXPECT_THROW(s.reloj.avanzar(200), ProgramaTerminado);
        // The program ends on a whole second of the monotonic clock.
        EXPECT_EQ(s.reloj.monotonicMs() % 1000, 0);
    }
}

TEST_F(RelojTest, AWordAcrossMidnightOrAClockChangeKeepsCounting) {
    nuevo();
    s.reloj.avanzar(5000);
    // The wall clock is moved back an hour, yet the word shows 10 s, the elapsed monotonic time.
    s.reloj.cambiarHora(-3600 * 1000);
    s.reloj.avanzar(5000);
    EXPECT_EQ(t().lblTiempo.Caption, QStringLiteral("00:00:10"));
}

TEST_F(RelojTest, WithSoundOffTheHurryIsWrittenButNotHeard) {
    // mnuSonido_Click turns the sound off here, and 31 s passes the 30 s warning.
    t().mnuSonido_Click();
    t().ElegirTiempo(1);
    nuevo();
    s.sonido.órdenes.clear();
    s.reloj.avanzar(31 * 1000);
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("¡Date prisa!"));
    EXPECT_TRUE(s.sonido.órdenes.filter(QStringLiteral("Prisa.wav")).isEmpty());
}

TEST_F(RelojTest, TheLevelAndBonusScreensDoNotCountAgainstTheWord) {
    // A player who lingers on the screens between words 5 and 6 well past the limit.
    for (const char* pantalla : {"frmNivel", "frmPuntos"}) {
        SCOPED_TRACE(pantalla);
        // A new program is built on the same services, and a click dismisses its splash.
        p = std::make_unique<Programa>(s.servicios);
        iniciar();
        p->frmPresenta.Form_Click();
        t().ElegirTiempo(1);
        empezarEn(5, 22);
        s.reloj.avanzar(50 * 1000);
        // The script runs while the named screen is shown modally, and adds three minutes there
        // after 50 s of word 5.
        s.modal.guiones[QString::fromLatin1(pantalla)] = [this](plataforma::Form&) {
            s.reloj.avanzar(3 * 60 * 1000);
        };
        resolver();
        // The script is removed so that later screens do not advance the clock.
        s.modal.guiones.erase(QString::fromLatin1(pantalla));
        EXPECT_FALSE(t().fTiempoAgotado);
        EXPECT_FALSE(t().fSinPartida);
        EXPECT_EQ(t().NúmPalabra, 6);
        EXPECT_TRUE(t().tmrTiempo.Enabled);
        // The word-6 clock starts at zero after the screens, and 59 s more bring no time-out.
        s.reloj.avanzar(100);
        EXPECT_EQ(t().lblTiempo.Caption, QStringLiteral("00:00:00"));
        s.reloj.avanzar(59 * 1000);
        EXPECT_FALSE(t().fTiempoAgotado);
    }
}

}  // namespace
