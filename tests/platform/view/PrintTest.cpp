// Printing a window puts its client area, as drawn on the screen, on the page, whether
// or not the window is on show.

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include "ViewTestSupport.h"
#include "platform/model/Controls.h"

namespace {

using vistatest::QtServices;

class BoardForm : public plataforma::Form {
  public:
    explicit BoardForm(plataforma::Services& s) : Form(s, QStringLiteral("frmCuadro")) {}
    plataforma::Label lblTitulo{*this, QStringLiteral("lblTitulo")};

  protected:
    void Design() override {
        ClientWidth = 6000;
        ClientHeight = 4500;
        BackColor = plataforma::colores::Blanco;
        // A red band across the whole top of the client area.
        lblTitulo.Move(0, 0, 6000, 1500);
        lblTitulo.BackColor = plataforma::colores::Rojo;
        lblTitulo.Caption = QStringLiteral("CUADRO DE HONOR");
    }
};

// The first page of a PDF as an image, through poppler's pdftoppm.
QImage FirstPage(const QString& pdf, const QString& folder) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("20"),
             QStringLiteral("-singlefile"), pdf, folder + QStringLiteral("/pagina")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QImage(folder + QStringLiteral("/pagina.png"));
}

TEST(Printing, TheClientAreaFillsThePageWidth) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    }
    vistatest::InFreshFolder folder;
    QtServices s;
    BoardForm f(s.services);
    for (bool onShow : {true, false}) {
        SCOPED_TRACE(onShow ? "on show" : "never shown");
        if (onShow) {
            f.Show();
        } else {
            f.Unload();
            f.Load();
        }
        const QString pdf = folder.path() + (onShow ? "/visto.pdf" : "/oculto.pdf");
        QPrinter& printer = s.printing.printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        s.printing.printForm(f);

        const QImage page = FirstPage(pdf, folder.path());
        ASSERT_FALSE(page.isNull());
        // Rows of the page that are mostly red: the band, scaled to the page's width.
        int redRows = 0;
        int widest = 0;
        for (int y = 0; y < page.height(); ++y) {
            int red = 0;
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++red;
            }
            if (red > 0) ++redRows;
            widest = std::max(widest, red);
        }
        EXPECT_GT(widest, page.width() * 3 / 4);
        // The band keeps its proportions: 6000 x 1500 twips.
        EXPECT_NEAR(static_cast<double>(redRows) / widest, 1500.0 / 6000.0, 0.05);
    }
    f.Unload();
}

}  // namespace
