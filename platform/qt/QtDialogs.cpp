/*
 * Shows a modal warning message box on behalf of the game and returns the player's answer in the
 * Dialogs codes. The box belongs to the game window OwnerWindow picks, gets default and escape
 * buttons for each button set, and once it closes the keys are handed back to that window.
 */
#include "platform/qt/QtDialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/FormView.h"
#include "platform/qt/OwnerWindow.h"

namespace plataforma {

int QtDialogs::messageBox(const QString& text, Buttons buttons, const QString& title) {
    beep();
    QWidget* owner = OwnerWindow();
    // With no game window on show the owner is null and the box stands alone.
    QMessageBox box(owner);
    box.setIcon(QMessageBox::Warning);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (buttons) {
        case YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
            break;
        case OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Cancel);
            break;
        case OkOnly:
            box.setStandardButtons(QMessageBox::Ok);
            box.setDefaultButton(QMessageBox::Ok);
            box.setEscapeButton(QMessageBox::Ok);
            break;
    }
    const int result = box.exec();
    // Runs before the answer is returned, so the window has the keys again whatever the caller
    // does next.
    HandBackKeys(owner);
    switch (result) {
        case QMessageBox::Ok:
            return Ok;
        case QMessageBox::Yes:
            return Yes;
        case QMessageBox::No:
            return No;
        case QMessageBox::Cancel:
            return Cancel;
        default:
            // Any other result falls back to the answer that declines: No for Yes/No, Cancel for
            // OK/Cancel, OK otherwise.
            return buttons == YesNo ? No : buttons == OkCancel ? Cancel : Ok;
    }
}

void QtDialogs::beep() {
    QApplication::beep();
}

}  // namespace plataforma
