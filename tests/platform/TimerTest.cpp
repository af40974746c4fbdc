/*
 * Drives Timer through the test clock: s.reloj.avanzar moves virtual time and fires each armed
 * timer whose countdown runs out, and the OnTimer handlers log the monotonic time they saw. The
 * cases cover a repeating timer switched off and on, handlers that switch timers on and off, a
 * changed interval and an unloaded form.
 */
#include <gtest/gtest.h>

#include "platform/model/Form.h"
#include "platform/model/Timer.h"
#include "tests/harness/Servicios.h"

namespace {

using namespace plataforma;

class Ventana : public Form {
  public:
    explicit Ventana(Services& s) : Form(s, QStringLiteral("Ventana")) {}
    Timer rápido{*this, QStringLiteral("rápido"), 100};
    Timer paso1{*this, QStringLiteral("paso1"), 500};
    Timer paso2{*this, QStringLiteral("paso2"), 150};
};

class TimerTest : public ::testing::Test {
  protected:
    prueba::ServiciosPrueba s;
    Ventana v{s.servicios};
    QStringList log;
};

TEST_F(TimerTest, RepeatsUntilSwitchedOffAndRestartsWhenSwitchedOn) {
    v.rápido.OnTimer = [&] { log << QString::number(s.reloj.monotonicMs()); };
    v.rápido.Enabled = true;
    // Enabled at 0, so this advance fires at 100, 200 and 300. Enabling again at 350 keeps the
    // countdown, so it fires at 400. Switched off at 410 and back on at 1410, it fires a fresh 100
    // ms later, at 1510.
    s.reloj.avanzar(350);
    v.rápido.Enabled = true;  // already on: the countdown goes on
    s.reloj.avanzar(60);
    v.rápido.Enabled = false;
    s.reloj.avanzar(1000);
    v.rápido.Enabled = true;
    s.reloj.avanzar(150);
    EXPECT_EQ(log, (QStringList{"100", "200", "300", "400", "1510"}));
}

TEST_F(TimerTest, AChainOfOneShotTimersRunsInOrder) {
    v.paso1.OnTimer = [&] {
        v.paso1.Enabled = false;
        v.paso2.Enabled = true;
        log << QStringLiteral("paso1@%1").arg(s.reloj.monotonicMs());
    };
    v.paso2.OnTimer = [&] {
        v.paso2.Enabled = false;
        log << QStringLiteral("paso2@%1").arg(s.reloj.monotonicMs());
    };
    v.paso1.Enabled = true;
    // paso1 fires at 500 and hands over to paso2, which fires 150 ms later at 650 and switches
    // itself off, so the rest of the 5000 ms brings nothing.
    s.reloj.avanzar(5000);
    EXPECT_EQ(log, (QStringList{"paso1@500", "paso2@650"}));
    EXPECT_FALSE(s.reloj.armado(v.paso2));
}

TEST_F(TimerTest, ChangingTheIntervalStartsAFreshCountdown) {
    v.rápido.OnTimer = [&] { log << QString::number(s.reloj.monotonicMs()); };
    v.rápido.Enabled = true;
    s.reloj.avanzar(80);
    // Set at 80 ms, the new interval counts from then: the next tick is at 380, and the one after,
    // at 680, lies beyond the 480 reached.
    v.rápido.Interval = 300;
    s.reloj.avanzar(400);
    EXPECT_EQ(log, (QStringList{"380"}));
}

TEST_F(TimerTest, UnloadingAFormStopsItsTimers) {
    v.Load();
    v.rápido.Enabled = true;
    v.Unload();
    EXPECT_FALSE(v.rápido.Enabled);
    EXPECT_FALSE(s.reloj.armado(v.rápido));
}

}  // namespace
