#pragma once

#include <QPrinter>
#include <memory>

#include "platform/services/Services.h"

namespace plataforma {

class QtDisplay;

// The printer dialog, and printing a window's client area as it shows on the screen,
// scaled to fill the page in its proportions and centred on it, at 300 dpi, on a landscape
// page unless the player picks another. Failures print nothing and say nothing; the caller
// learns of them from printForm.
class QtPrinting : public Printing {
  public:
    explicit QtPrinting(QtDisplay& display);
    ~QtPrinting() override;

    bool choosePrinter() override;
    bool printForm(Form& form) override;

    // The printer the dialog set up (made on first use: finding printers takes a while).
    QPrinter& printer();

  private:
    QtDisplay& display_;
    std::unique_ptr<QPrinter> printer_;
};

}  // namespace plataforma
