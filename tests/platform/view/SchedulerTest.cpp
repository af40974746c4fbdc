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
    // Only the living one counts (waited for, however busy the machine).
    EXPECT_TRUE(QTest::qWaitFor([this] { return disparos >= 1; }, 5000));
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
    EXPECT_TRUE(QTest::qWaitFor([&t] { return t == nullptr; }, 5000));
    QTest::qWait(40);  // four more periods: nothing fires again
    EXPECT_EQ(disparos, 1);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(s.scheduler.kept(), 0u);
}

}  // namespace
