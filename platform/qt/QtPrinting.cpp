#include "platform/qt/QtPrinting.h"

#include <QLayout>
#include <QPainter>
#include <QPrintDialog>
#include <algorithm>

#include "platform/qt/FormSurface.h"
#include "platform/qt/FormView.h"
#include "platform/qt/OwnerWindow.h"
#include "platform/qt/QtDisplay.h"

namespace plataforma {

QtPrinting::QtPrinting(QtDisplay& display) : display_(display) {}

QtPrinting::~QtPrinting() = default;

QPrinter& QtPrinting::printer() {
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer_->setResolution(300);
        // The windows that print (the diploma, the last games) are wider than high.
        printer_->setPageOrientation(QPageLayout::Landscape);
    }
    return *printer_;
}

bool QtPrinting::choosePrinter() {
    QWidget* owner = OwnerWindow();
    QPrintDialog dialog(&printer(), owner);
    const bool chosen = dialog.exec() == QDialog::Accepted;
    HandBackKeys(owner);  // the diploma's arrows keep working after a print
    return chosen;
}

bool QtPrinting::printForm(Form& form) {
    // A window not on show is made for the print only.
    std::unique_ptr<FormView> own;
    FormView* view = display_.view(form);
    if (view == nullptr) {
        own = std::make_unique<FormView>(form, display_, nullptr, false);
        view = own.get();
    }
    view->sync();
    view->layout()->activate();
    QWidget& client = view->surface();
    QPrinter& p = printer();
    p.setResolution(300);
    QPainter painter;
    if (!painter.begin(&p)) return false;
    const QRect page = p.pageLayout().paintRectPixels(p.resolution());
    const QSize size = client.size();
    if (size.isEmpty() || page.isEmpty()) return false;
    // As large as the page allows, in its proportions, in the middle of the page.
    const double scale = std::min(static_cast<double>(page.width()) / size.width(),
                                  static_cast<double>(page.height()) / size.height());
    painter.translate((page.width() - scale * size.width()) / 2,
                      (page.height() - scale * size.height()) / 2);
    painter.scale(scale, scale);
    client.render(&painter, QPoint(), QRegion(),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return painter.end();
}

}  // namespace plataforma
