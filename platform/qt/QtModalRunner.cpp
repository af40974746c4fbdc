#include "platform/qt/QtModalRunner.h"

#include <QPointer>

#include "platform/model/Form.h"
#include "platform/qt/FormView.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtDisplay.h"

namespace plataforma {

void QtModalRunner::run(Form& form) {
    // The windows behind show what the game did up to here, before this one waits.
    display_.syncAll();
    QPointer<FormView> v = &display_.viewFor(form, true);
    // A window already on show without modality is shown again as a modal one.
    if (v->isVisible() && !v->isModal()) v->hide();
    v->sync();
    v->place();
    const QPointer<QWidget> owner = v->parentWidget();
    while (!v.isNull() && form.IsLoaded() && form.Visible) {
        if (v->exec() == -1) break;  // already running modally further up
    }
    display_.syncAll();
    HandBackKeys(owner);
}

}  // namespace plataforma
