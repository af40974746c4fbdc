// Labels show their captions as plain text (a player's name is never markup), and pictures
// come from the game folder or the compiled-in art, with nothing shown for a missing one.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "ViewTestSupport.h"
#include "platform/model/Controls.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/FormSurface.h"
#include "platform/qt/PictureView.h"

namespace {

using vistatest::QtServices;

class ShowForm : public plataforma::Form {
  public:
    explicit ShowForm(plataforma::Services& s) : Form(s, QStringLiteral("frmMuestra")) {}
    plataforma::Label lblNombre{*this, QStringLiteral("lblNombre")};
    plataforma::PictureBox picFichero{*this, QStringLiteral("picFichero")};
    plataforma::PictureBox picFalta{*this, QStringLiteral("picFalta")};
    plataforma::Image imgArte{*this, QStringLiteral("imgArte")};

  protected:
    void Design() override {
        ClientWidth = 9000;
        ClientHeight = 3000;
        // The form's own picture names a file that is never written, so the surface is expected to
        // have no picture.
        Picture.Set(&plataforma::Picture::Source, QStringLiteral("no-existe.png"));
        lblNombre.Move(150, 150, 4500, 600);
        lblNombre.Font = plataforma::Font{QStringLiteral("Arial"), 12, true};
        lblNombre.BackColor = plataforma::colores::Blanco;
        picFichero.Move(150, 900, 1500, 1500);
        // AutoSize makes the widget take the picture's size, which is 3 x 2 pixels for the bitmap
        // the tests save.
        picFichero.AutoSize = true;
        picFichero.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk1.bmp")));
        picFalta.Move(1800, 900, 1500, 1500);
        // Tiluk99.bmp is never written, so this box has no picture.
        picFalta.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk99.bmp")));
        imgArte.Move(3450, 900, 1500, 1500);
        // Art that does not exist under this name, so the image has nothing to show.
        imgArte.Picture = plataforma::ArtPicture(QStringLiteral("no-existe.png"));
    }
};

// A 3 x 2 bitmap of one colour in the game folder.
void SaveBitmap(const QString& name, Qt::GlobalColor color) {
    QImage bmp(3, 2, QImage::Format_RGB888);
    bmp.fill(color);
    // A failed ASSERT here returns only from this helper. The calling test keeps running with the
    // failure recorded.
    ASSERT_TRUE(bmp.save(name, "BMP"));
}

// Both sides are converted to one format, so images compare pixel by pixel and pixel() can be
// matched against QColor::rgb().
QImage Grab(QWidget& w) {
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(LabelAndPictureTest, MarkupShowsAsTypedNeverAsFormatting) {
    prueba::CarpetaNueva folder;
    QtServices s;
    ShowForm f(s.services);
    const QString name = QStringLiteral("<b>Ana</b> & <i>Luis</i>");
    f.Show();
    // The caption is set after Show, so syncAll is what carries it to the widget.
    f.lblNombre.Caption = name;
    s.display.syncAll();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    auto* label = qobject_cast<QLabel*>(view.widgetFor(f.lblNombre));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), name);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);

    // What reaches the screen is the plain text: the same pixels as a plain-text label,
    // not those of the formatted one.
    auto reference = [&](Qt::TextFormat format) {
        // The reference label copies the shown label's font, palette, size, alignment, wrapping
        // and margins, so the two grabs can differ only through the text format.
        QLabel l;
        l.setTextFormat(format);
        l.setText(name);
        l.setFont(label->font());
        l.setPalette(label->palette());
        l.setAutoFillBackground(true);
        l.setWordWrap(true);
        l.setAlignment(label->alignment());
        l.setMargin(0);
        l.setIndent(0);
        l.setFixedSize(label->size());
        return Grab(l);
    };
    const QImage shown = Grab(*label);
    EXPECT_EQ(shown, reference(Qt::PlainText));
    // Rich text would draw Ana bold and hide the tags, so its pixels must differ from what is
    // shown.
    EXPECT_NE(shown, reference(Qt::RichText));
    f.Unload();
}

TEST(LabelAndPictureTest, FromTheFolderOrNothingAtAll) {
    prueba::CarpetaNueva folder;
    SaveBitmap(QStringLiteral("Tiluk1.bmp"), Qt::red);

    QtServices s;
    ShowForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    auto* fichero = dynamic_cast<plataforma::PictureView*>(view.widgetFor(f.picFichero));
    auto* falta = dynamic_cast<plataforma::PictureView*>(view.widgetFor(f.picFalta));
    auto* arte = dynamic_cast<plataforma::PictureView*>(view.widgetFor(f.imgArte));
    ASSERT_TRUE(fichero != nullptr && falta != nullptr && arte != nullptr);

    EXPECT_EQ(fichero->pixmap().size(), QSize(3, 2));
    EXPECT_EQ(fichero->size(), QSize(3, 2));  // sized to its picture
    // Pixel (1,1) lies inside the 3 x 2 bitmap, which is filled red.
    EXPECT_EQ(Grab(*fichero).pixel(1, 1), QColor(Qt::red).rgb());
    // Missing ones show nothing, and the window draws on.
    EXPECT_TRUE(falta->pixmap().isNull());
    EXPECT_TRUE(arte->pixmap().isNull());
    EXPECT_TRUE(view.surface().picture().isNull());
    // A grab that still produces an image shows the window draws even though its pictures are
    // missing.
    EXPECT_FALSE(Grab(view).isNull());

    // The picture changes with the model's.
    f.picFichero.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk99.bmp")));
    s.display.syncAll();
    EXPECT_TRUE(fichero->pixmap().isNull());
    f.Unload();
}

TEST(LabelAndPictureTest, WhatChangesWhileHiddenShowsWhenShownAgain) {
    prueba::CarpetaNueva folder;
    SaveBitmap(QStringLiteral("Tiluk1.bmp"), Qt::red);
    SaveBitmap(QStringLiteral("Tiluk2.bmp"), Qt::blue);

    QtServices s;
    ShowForm f(s.services);
    f.Show();
    plataforma::FormView& view = vistatest::ShownView(s.display, f);
    auto* label = qobject_cast<QLabel*>(view.widgetFor(f.lblNombre));
    auto* picture = dynamic_cast<plataforma::PictureView*>(view.widgetFor(f.picFichero));
    ASSERT_TRUE(label != nullptr && picture != nullptr);
    // The label's geometry is recorded before the changes, to check later that the move really
    // took effect.
    const QRect labelWas = label->geometry();

    f.lblNombre.Visible = false;
    f.picFichero.Visible = false;
    s.display.syncAll();
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(picture->isVisible());

    // Changed while hidden, over several syncs: nothing shows yet.
    f.lblNombre.Caption = QStringLiteral("ANA");
    s.display.syncAll();
    f.lblNombre.Move(600, 300, 3000, 450);
    f.lblNombre.BackColor = plataforma::colores::Negro;
    f.picFichero.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk2.bmp")));
    s.display.syncAll();
    EXPECT_FALSE(label->isVisible());
    EXPECT_FALSE(picture->isVisible());

    // Shown again, each shows all that changed meanwhile.
    f.lblNombre.Visible = true;
    f.picFichero.Visible = true;
    s.display.syncAll();
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("ANA"));
    EXPECT_NE(label->geometry(), labelWas);
    // The geometry must be what PixelRect gives for the model's new Move.
    EXPECT_EQ(label->geometry(), plataforma::PixelRect(600, 300, 3000, 450));
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(Grab(*picture).pixel(1, 1), QColor(Qt::blue).rgb());
    f.Unload();
}

}  // namespace
