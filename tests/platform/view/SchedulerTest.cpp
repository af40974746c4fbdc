// The model's timers on Qt's event loop: a destroyed timer is forgotten and never fires.

#include <gtest/gtest.h>

#include <memory>

#include "ViewTestSupport.h"
#include "platform/model/Timer.h"

namespace {

using plataforma::Timer;

class SchedulerTest : public ::testing::Test {
  protected:
    vistatest::QtServices s;
    plataforma::Form form{s.services, QStringLiteral("frmReloj")};
    int disparos = 0;

    std::unique_ptr<Timer> armar(int ms) {
        auto t = std::make_unique<Timer>(form, QStringLiteral("tmrPrueba"), ms);
        t->OnTimer = [this] { ++disparos; };
        t->Enabled = true;
        return t;
    }
};

TEST_F(SchedulerTest, ATimerDestroyedWhileArmedIsForgotten) {
    auto vivo = armar(20);
    auto muerto = armar(20);
    ASSERT_TRUE(s.scheduler.armed(*muerto));
    muerto.reset();
    EXPECT_EQ(s.scheduler.kept(), 1u);
    EXPECT_EQ(form.Timers.size(), 1u);
    // A loaded machine may starve the loop for a while: wait until the living one fires.
    for (int i = 0; i < 250 && disparos < 1; ++i) QTest::qWait(20);
    EXPECT_GE(disparos, 1);  // only the living one counts
    const int antes = disparos;
    vivo.reset();
    EXPECT_EQ(s.scheduler.kept(), 0u);
    EXPECT_TRUE(form.Timers.empty());
    QTest::qWait(60);
    EXPECT_EQ(disparos, antes);
}

TEST_F(SchedulerTest, ATimerItsOwnHandlerDestroysFiresOnce) {
    std::unique_ptr<Timer> t = armar(10);
    t->OnTimer = [this, &t] {
        ++disparos;
        t.reset();
    };
    QTest::qWait(80);
    EXPECT_EQ(disparos, 1);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(s.scheduler.kept(), 0u);
}

}  // namespace
