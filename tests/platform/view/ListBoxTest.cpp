// A list box shows the model's entries and selection, and a choice by click or by arrow
// key selects in the model, which runs the list's Click once; with the focus it shows a mark.

#include <gtest/gtest.h>

#include <QListWidget>
#include <QWindow>

#include "FocusMark.h"
#include "ViewTestSupport.h"
#include "platform/model/Controls.h"

namespace {

class ListForm : public plataforma::Form {
  public:
    explicit ListForm(plataforma::Services& s) : Form(s, QStringLiteral("frmReanudar")) {
        lstLista.Click = [this] { chosen.append(lstLista.ListIndex); };
    }
    plataforma::ListBox lstLista{*this, QStringLiteral("lstLista")};
    QList<int> chosen;
    std::vector<int> down;

  protected:
    void Design() override {
        ClientWidth = 4500;
        ClientHeight = 3000;
        KeyPreview = true;
        lstLista.Move(150, 150, 3000, 2400);
        lstLista.Clear();
        for (const char* name : {"PARTIDAS", "Ana", "Luis", "Marta"}) {
            lstLista.AddItem(QString::fromLatin1(name));
        }
    }
    void Form_KeyDown(std::int16_t& keyCode, std::int16_t) override { down.push_back(keyCode); }
};

TEST(ListBoxTest, ChoicesGoThroughTheModel) {
    prueba::CarpetaNueva folder;
    vistatest::QtServices s;
    ListForm f(s.services);
    f.Show();
    f.lstLista.Select(0);  // as the dialog chooses its first entry on opening
    s.display.syncAll();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    auto* list = qobject_cast<QListWidget*>(view.widgetFor(f.lstLista));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(2)->text(), QStringLiteral("Luis"));
    EXPECT_EQ(list->currentRow(), 0);
    f.chosen.clear();

    // A click on "Luis".
    const QRect luis = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, luis.center());
    EXPECT_EQ(f.lstLista.ListIndex, 2);
    EXPECT_EQ(f.chosen, QList<int>{2});

    // The down arrow moves on to "Marta"; the form's preview sees the key too.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(f.lstLista.ListIndex, 3);
    EXPECT_EQ(f.chosen, (QList<int>{2, 3}));
    EXPECT_EQ(f.down, std::vector<int>{40});

    // The model's own changes show, and run no Click.
    f.lstLista.RemoveItem(3);
    f.lstLista.AddItem(QStringLiteral("Pedro"));
    f.lstLista.ListIndex = 1;
    s.display.syncAll();
    EXPECT_EQ(list->count(), 4);
    EXPECT_EQ(list->item(3)->text(), QStringLiteral("Pedro"));
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(f.chosen, (QList<int>{2, 3}));
    f.Unload();
}

// The heading cannot stay chosen: a click on it chooses the first entry under it, and only
// that entry shows chosen.
TEST(ListBoxTest, AClickOnTheHeadingShowsTheEntryTheModelChose) {
    prueba::CarpetaNueva folder;
    vistatest::QtServices s;
    ListForm f(s.services);
    f.lstLista.Click = [&f] {
        if (f.lstLista.ListIndex == 0) f.lstLista.ListIndex = 1;
    };
    f.Show();
    f.lstLista.Select(2);
    s.display.syncAll();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    auto* list = qobject_cast<QListWidget*>(view.widgetFor(f.lstLista));
    ASSERT_NE(list, nullptr);
    const QRect heading = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, heading.center());
    EXPECT_EQ(f.lstLista.ListIndex, 1);
    EXPECT_EQ(list->currentRow(), 1);
    ASSERT_EQ(list->selectedItems().size(), 1);
    EXPECT_EQ(list->selectedItems().front(), list->item(1));
    f.Unload();
}

TEST(ListBoxTest, WithTheFocusItShowsAMarkWhetherAnEntryIsChosenOrNot) {
    prueba::CarpetaNueva folder;
    vistatest::QtServices s;
    ListForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    QWidget* list = view.widgetFor(f.lstLista);
    ASSERT_NE(list, nullptr);
    for (int elegida : {-1, 2}) {
        SCOPED_TRACE(elegida);
        f.lstLista.ListIndex = elegida;
        s.display.syncAll();
        list->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), list);
        EXPECT_TRUE(vistatest::ShowsTheFocus(view, *list));
    }
}

}  // namespace
