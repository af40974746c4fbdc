// Printing a window puts its client area, as drawn on the screen, on the page, whether
// or not the window is on show.

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QKeySequence>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "ViewTestSupport.h"
#include "platform/model/Controls.h"
#include "platform/qt/QtTraducciones.h"
#include "tests/harness/EnCarpeta.h"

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

// Prints the form into the PDF file `name` of the folder and gives back its first page, null
// when the print failed or the page could not be read.
QImage PrintedPage(QtServices& s, plataforma::Form& f, const prueba::CarpetaNueva& folder,
                   const QString& name) {
    const QString pdf = folder.path() + QLatin1Char('/') + name;
    QPrinter& printer = s.printing.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    if (!s.printing.printForm(f)) return {};
    return FirstPage(pdf, folder.path());
}

bool Red(const QColor& c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

bool NoPdftoppm() {
    return QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

TEST(PrintTest, TheClientAreaFillsThePageWidth) {
    if (NoPdftoppm()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    prueba::CarpetaNueva folder;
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
        const QImage page = PrintedPage(s, f, folder, onShow ? "visto.pdf" : "oculto.pdf");
        ASSERT_FALSE(page.isNull());
        // Rows of the page that are mostly red: the band, scaled to the page's width.
        int redRows = 0;
        int widest = 0;
        for (int y = 0; y < page.height(); ++y) {
            int red = 0;
            for (int x = 0; x < page.width(); ++x) red += Red(page.pixelColor(x, y)) ? 1 : 0;
            if (red > 0) ++redRows;
            widest = std::max(widest, red);
        }
        EXPECT_GT(widest, page.width() * 3 / 4);
        // The band keeps its proportions: 6000 x 1500 twips.
        EXPECT_NEAR(static_cast<double>(redRows) / widest, 1500.0 / 6000.0, 0.05);
    }
    f.Unload();
}

// A window as wide as the diploma, all of it red.
class DiplomaForm : public plataforma::Form {
  public:
    explicit DiplomaForm(plataforma::Services& s) : Form(s, QStringLiteral("frmDiploma")) {}

  protected:
    void Design() override {
        ClientWidth = 11910;
        ClientHeight = 8520;
        BackColor = plataforma::colores::Rojo;
    }
};

// The printer's own page as the player gets it: landscape, the window filling it in its
// proportions and in its middle.
TEST(PrintTest, AWideWindowFillsALandscapePageCentred) {
    if (NoPdftoppm()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    prueba::CarpetaNueva folder;
    QtServices s;
    DiplomaForm f(s.services);
    f.Load();
    const QImage page = PrintedPage(s, f, folder, QStringLiteral("diploma.pdf"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height()) << "landscape";
    QRect red;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (Red(page.pixelColor(x, y))) red |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(red.isEmpty());
    EXPECT_GT(red.height(), page.height() * 85 / 100);
    EXPECT_GT(red.width(), page.width() * 85 / 100);
    EXPECT_NEAR(static_cast<double>(red.width()) / red.height(), 11910.0 / 8520.0, 0.05);
    EXPECT_NEAR(red.left(), page.width() - 1 - red.right(), 2) << "centred across";
    EXPECT_NEAR(red.top(), page.height() - 1 - red.bottom(), 2) << "centred down";
    f.Unload();
}

TEST(PrintTest, APrintThatCannotBeMadeSaysSo) {
    prueba::CarpetaNueva folder;
    QtServices s;
    BoardForm f(s.services);
    f.Load();
    QPrinter& printer = s.printing.printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.path() + QStringLiteral("/no/such/folder/cuadro.pdf"));
    EXPECT_FALSE(s.printing.printForm(f));
    // The next print, to a file that can be written, works again.
    printer.setOutputFileName(folder.path() + QStringLiteral("/cuadro.pdf"));
    EXPECT_TRUE(s.printing.printForm(f));
    EXPECT_TRUE(QFile::exists(folder.path() + QStringLiteral("/cuadro.pdf")));
    f.Unload();
}

// The texts of every push button under a widget, without their shortcut marks.
QStringList ButtonTexts(const QWidget& w) {
    QStringList texts;
    for (const QPushButton* b : w.findChildren<QPushButton*>()) {
        texts << b->text().remove(QLatin1Char('&'));
    }
    return texts;
}

TEST(PrintTest, ThePrinterDialogAndMessageBoxButtonsSpeakSpanish) {
    vistatest::App();
    ASSERT_TRUE(plataforma::CargarTraduccionesQt())
        << "Qt's Spanish translations (qt6-translations-l10n) are not installed";
    QPrinter printer;
    QPrintDialog dialog(&printer);
    const QStringList print = ButtonTexts(dialog);
    EXPECT_TRUE(print.contains(QStringLiteral("Imprimir"))) << print.join(", ").toStdString();
    EXPECT_TRUE(print.contains(QStringLiteral("Cancelar"))) << print.join(", ").toStdString();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Reanudar partida"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::Yes | QMessageBox::No);
    const QStringList message = ButtonTexts(box);
    for (const char* text : {"Aceptar", "Cancelar", "Sí", "No"}) {
        EXPECT_TRUE(message.contains(QString::fromUtf8(text)))
            << text << " not in " << message.join(", ").toStdString();
    }
    // The menus keep the game's names of the keys.
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+U")).toString(QKeySequence::NativeText),
              QStringLiteral("Ctrl+U"));
}

}  // namespace
