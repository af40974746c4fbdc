// A modal form runs as a real dialog: the window behind takes no input while its timers
// keep firing, and the run ends when the model unloads the form (never by the window alone).

#include <gtest/gtest.h>

#include <QPointer>
#include <QTimer>
#include <functional>

#include "ViewTestSupport.h"
#include "platform/model/Controls.h"
#include "platform/model/Timer.h"
#include "platform/qt/OwnerWindow.h"

namespace {

using vistatest::QtServices;

class BehindForm : public plataforma::Form {
  public:
    explicit BehindForm(plataforma::Services& s) : Form(s, QStringLiteral("frmDetras")) {
        tmrReloj.OnTimer = [this] { ++ticks; };
    }
    plataforma::Timer tmrReloj{*this, QStringLiteral("tmrReloj"), 20};
    int ticks = 0;

  protected:
    void Design() override {
        ClientWidth = 6000;
        ClientHeight = 4500;
    }
};

class DialogForm : public plataforma::Form {
  public:
    explicit DialogForm(plataforma::Services& s) : Form(s, QStringLiteral("frmDialogo")) {
        cmdCerrar.Click = [this] { Unload(); };
    }
    plataforma::CommandButton cmdCerrar{*this, QStringLiteral("cmdCerrar")};
    bool refuseClose = false;
    int closeAsked = 0;

  protected:
    void Design() override {
        Caption = QStringLiteral("Diálogo");
        ClientWidth = 3000;
        ClientHeight = 1500;
        cmdCerrar.Move(750, 450, 1500, 450);
        cmdCerrar.Caption = QStringLiteral("Cerrar");
    }
    void Form_QueryUnload(std::int16_t& cancel, UnloadMode mode) override {
        if (mode != UnloadMode::CloseBox) return;
        ++closeAsked;
        if (refuseClose) cancel = 1;
    }
};

// Runs `step` once the dialog is up; a watchdog ends the run should the test lose its way.
void WhileModal(DialogForm& dialog, std::function<void()> step) {
    QTimer::singleShot(150, step);
    QTimer::singleShot(30000, [&dialog] {
        if (dialog.IsLoaded()) {
            ADD_FAILURE() << "the modal run did not end";
            dialog.Unload();
        }
    });
}

TEST(ModalTest, ExecRunsUntilTheModelUnloadsTheForm) {
    prueba::CarpetaNueva folder;
    QtServices s;
    BehindForm behind(s.services);
    DialogForm dialog(s.services);
    behind.Show();
    vistatest::ShownView(s.display, behind);
    behind.tmrReloj.Enabled = true;

    QPointer<plataforma::FormView> seen;
    bool wasModal = false;
    bool behindBlocked = false;
    int ticksBefore = 0;
    WhileModal(dialog, [&] {
        seen = s.display.view(dialog);
        ASSERT_FALSE(seen.isNull());
        wasModal =
            seen->isVisible() && seen->isModal() && QApplication::activeModalWidget() == seen;
        behindBlocked = QApplication::activeModalWidget() != s.display.view(behind);
        ticksBefore = behind.ticks;
        // The button is pressed once the timer behind has fired five times during the run;
        // should it stand still, the watchdog ends the run and the test fails.
        auto* espera = new QTimer(seen);
        QObject::connect(espera, &QTimer::timeout, [&, espera] {
            if (behind.ticks - ticksBefore < 5) return;
            espera->stop();
            QTest::mouseClick(seen->widgetFor(dialog.cmdCerrar), Qt::LeftButton);
        });
        espera->start(10);
    });
    dialog.ShowModal();  // returns once the button's handler has unloaded the form

    EXPECT_TRUE(wasModal);
    EXPECT_TRUE(behindBlocked);
    EXPECT_FALSE(dialog.IsLoaded());
    EXPECT_EQ(s.display.view(dialog), nullptr);
    EXPECT_GE(behind.ticks - ticksBefore, 5) << "the timer behind kept firing";
    // The dialog's window goes once the event in hand is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(seen.isNull());
    behind.Unload();
}

TEST(ModalTest, TheCloseBoxAsksTheModel) {
    prueba::CarpetaNueva folder;
    QtServices s;
    DialogForm dialog(s.services);
    dialog.refuseClose = true;
    bool stillUpAfterRefusal = false;
    WhileModal(dialog, [&] {
        plataforma::FormView* v = s.display.view(dialog);
        ASSERT_NE(v, nullptr);
        v->close();  // refused by Form_QueryUnload
        stillUpAfterRefusal = v->isVisible() && dialog.IsLoaded();
        dialog.refuseClose = false;
        v->close();
    });
    dialog.ShowModal();
    EXPECT_TRUE(stillUpAfterRefusal);
    EXPECT_EQ(dialog.closeAsked, 2);
    EXPECT_FALSE(dialog.IsLoaded());
}

// A screen with a fixed place, as the level and bonus screens have.
class PlacedForm : public DialogForm {
  public:
    explicit PlacedForm(plataforma::Services& s) : DialogForm(s) {}

  protected:
    void Design() override {
        DialogForm::Design();
        Left = 1500;  // 100 x 60 pixels from the main window's corner
        Top = 900;
    }
};

// The name dialog comes right after the level screen closed, and the bonus screen right after
// the level screen: each belongs to the main window and takes its place from it, although
// the window system may still count the closed screen as the one in front.
TEST(ModalTest, AScreenOpenedRightAfterAnotherClosedBelongsToTheMainWindow) {
    prueba::CarpetaNueva folder;
    QtServices s;
    BehindForm behind(s.services);
    DialogForm first(s.services);
    PlacedForm second(s.services);
    behind.Show();
    plataforma::FormView& main = vistatest::ShownView(s.display, behind);
    main.move(40, 30);
    QTest::qWait(50);

    WhileModal(first, [&] {
        plataforma::FormView* v = s.display.view(first);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->parentWidget(), &main);
        // A message from the screen in front belongs to that screen.
        EXPECT_EQ(plataforma::OwnerWindow(), v);
        QTest::mouseClick(v->widgetFor(first.cmdCerrar), Qt::LeftButton);
    });
    first.ShowModal();
    EXPECT_EQ(plataforma::OwnerWindow(), &main);

    QWidget* owner = nullptr;
    QPoint place;
    WhileModal(second, [&] {
        plataforma::FormView* v = s.display.view(second);
        ASSERT_NE(v, nullptr);
        owner = v->parentWidget();
        place = v->pos();
        second.Unload();
    });
    second.ShowModal();
    EXPECT_EQ(owner, &main);
    EXPECT_EQ(place, main.frameGeometry().topLeft() + QPoint(100, 60));
    behind.Unload();
}

}  // namespace
