// Message boxes carry the exclamation icon and plain text, and give back the button the
// player chose; the printer dialog reports a cancel as false; the process end flushes what
// was written and stops the sound before leaving with status 0.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "ViewTestSupport.h"
#include "platform/qt/QtProcessEnd.h"

namespace {

using plataforma::Dialogs;

// Acts on the modal window that the call under test opens.
void OnModal(std::function<void(QWidget&)> act) {
    QTimer::singleShot(100, [act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal window came up";
            return;
        }
        act(*modal);
    });
}

TEST(DialogsTest, GiveBackTheChosenButton) {
    struct Case {
        const char* what;
        Dialogs::Buttons buttons;
        QMessageBox::StandardButton press;  // NoButton: Esc
        int expected;
    };
    const Case cases[] = {
        {"Yes", Dialogs::YesNo, QMessageBox::Yes, Dialogs::Yes},
        {"No", Dialogs::YesNo, QMessageBox::No, Dialogs::No},
        {"Esc on Yes/No", Dialogs::YesNo, QMessageBox::NoButton, Dialogs::No},
        {"OK of OK/Cancel", Dialogs::OkCancel, QMessageBox::Ok, Dialogs::Ok},
        {"Esc on OK/Cancel", Dialogs::OkCancel, QMessageBox::NoButton, Dialogs::Cancel},
        {"OK alone", Dialogs::OkOnly, QMessageBox::Ok, Dialogs::Ok},
    };
    vistatest::QtServices s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString text;
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnModal([&](QWidget& w) {
            auto* box = qobject_cast<QMessageBox*>(&w);
            ASSERT_NE(box, nullptr);
            text = box->text();
            format = box->textFormat();
            icon = box->icon();
            if (c.press == QMessageBox::NoButton) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                box->button(c.press)->click();
            }
        });
        const int got = s.dialogs.messageBox(QStringLiteral("<b>Contraseña</b> incorrecta."),
                                             c.buttons, QStringLiteral("Tiluk"));
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(text, QStringLiteral("<b>Contraseña</b> incorrecta."));
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
}

TEST(DialogsTest, ACancelIsFalse) {
    vistatest::QtServices s;
    OnModal([](QWidget& w) {
        auto* dialog = qobject_cast<QDialog*>(&w);
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    EXPECT_FALSE(s.printing.choosePrinter());
}

// As soon as the printer dialog is gone, whatever the choice, the window that printed is the
// active one again: the diploma's arrow keys reach it without a click or a window manager.
TEST(DialogsTest, GivesTheKeysBackToTheWindowThatPrinted) {
    struct Impresa : plataforma::Form {
        explicit Impresa(plataforma::Services& s) : Form(s, QStringLiteral("frmImpresa")) {}
        void Design() override {
            ClientWidth = 4500;
            ClientHeight = 1500;
        }
    };
    prueba::CarpetaNueva folder;
    vistatest::QtServices s;
    Impresa f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    for (const int choice : {QDialog::Accepted, QDialog::Rejected}) {
        SCOPED_TRACE(choice == QDialog::Accepted ? "printed" : "cancelled");
        OnModal([choice](QWidget& w) {
            auto* dialog = qobject_cast<QDialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            dialog->done(choice);
        });
        EXPECT_EQ(s.printing.choosePrinter(), choice == QDialog::Accepted);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), view.window());
    }
}

TEST(DialogsTest, FlushesStopsTheSoundAndLeavesWithZero) {
    const QString path = QDir::temp().filePath(QStringLiteral("tiluk-fin-%1.txt").arg(getpid()));
    QFile::remove(path);
    EXPECT_EXIT(
        {
            std::FILE* f = std::fopen(QFile::encodeName(path).constData(), "w");
            std::fputs("written before the end", f);  // still in stdio's buffer
            plataforma::QtProcessEnd end([] { std::fputs("sound stopped", stderr); });
            end.End();
        },
        testing::ExitedWithCode(0), "sound stopped");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("written before the end"));
    f.remove();
}

}  // namespace
