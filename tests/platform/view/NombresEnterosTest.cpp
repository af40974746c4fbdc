// Any name the name box accepts (fourteen characters, capitals, accents) shows whole in every
// box that shows it, drawn with the real fonts: on the main window, the diploma, the honour
// board, the last games and the resume list. Nothing scrolled away, cut or elided.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>

#include "ProgramaReal.h"
#include "ViewTestSupport.h"
#include "records/Archivos.h"
#include "records/Contadores.h"
#include "results/Programa.h"
#include "tests/harness/EnCarpeta.h"

namespace {

using vistatest::QtServices;

// The widest names the box takes, and one with the words a couple uses.
const QString kNombres[] = {
    QStringLiteral("MARÍA Y MANUEL"),
    QStringLiteral("WWWWWWWWWWWWWW"),
    QStringLiteral("ÁNGELES Y ÓSCA"),
    QStringLiteral("MMMMMMMMMMMMMM"),
};

std::string Traza(const QWidget& w, const QString& texto) {
    return (w.window()->objectName() + QLatin1Char(' ') + w.objectName() + QStringLiteral(": ") +
            texto)
        .toStdString();
}

void ExpectLabelWhole(QLabel& label) {
    SCOPED_TRACE(Traza(label, label.text()));
    const QFontMetrics m(label.font());
    const QRect room = label.contentsRect();
    EXPECT_LE(m.horizontalAdvance(label.text()), room.width());
    EXPECT_LE(m.height(), room.height()) << "one line, standing whole";
}

void ExpectTextBoxWhole(QLineEdit& box) {
    SCOPED_TRACE(Traza(box, box.text()));
    const int frame = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &box);
    const QFontMetrics m(box.font());
    EXPECT_LE(m.horizontalAdvance(box.text()), box.contentsRect().width() - 2 * frame);
    // Not scrolled: the first letter is reached at the box's left edge, the cursor after the
    // last at its right edge.
    const int middle = box.height() / 2;
    EXPECT_EQ(box.cursorPositionAt(QPoint(frame, middle)), 0);
    EXPECT_EQ(box.cursorPositionAt(QPoint(box.width() - 1 - frame, middle)), box.text().size());
}

void ExpectRowsWhole(QListWidget& list) {
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        SCOPED_TRACE(Traza(list, item->text()));
        const int room = list.visualItemRect(item).width() - 2 * margin;
        const QFontMetrics m(item->font());
        EXPECT_LE(m.horizontalAdvance(item->text()), room);
        EXPECT_EQ(m.elidedText(item->text(), Qt::ElideRight, room), item->text());
    }
}

template <typename W>
W& Widget(QtServices& s, plataforma::Form& form, const plataforma::Control& c) {
    plataforma::FormView& view = vistatest::ShownView(s.display, form);
    view.sync();
    auto* w = qobject_cast<W*>(view.widgetFor(c));
    if (w == nullptr) throw std::logic_error("no widget for the control");
    return *w;
}

class NombresEnterosTest : public vistatest::ProgramaReal {};

TEST_F(NombresEnterosTest, OnTheMainWindow) {
    p.Tiluk.Show();
    for (const QString& nombre : kNombres) {
        p.Tiluk.lblNombre.Caption = nombre;
        p.Tiluk.lblNombre.Visible = true;
        ExpectLabelWhole(Widget<QLabel>(s, p.Tiluk, p.Tiluk.lblNombre));
    }
    p.Tiluk.Unload();
}

TEST_F(NombresEnterosTest, OnTheDiploma) {
    for (const QString& nombre : kNombres) {
        p.Tiluk.Nombre = nombre;
        p.frmDiploma.Show();
        ASSERT_EQ(p.frmDiploma.Text1.Text, nombre);
        ExpectTextBoxWhole(Widget<QLineEdit>(s, p.frmDiploma, p.frmDiploma.Text1));
        p.frmDiploma.Unload();
    }
}

TEST_F(NombresEnterosTest, OnTheHonourBoardAndTheLastGames) {
    ASSERT_TRUE(registros::EscribirContador(registros::kUltPart, 0));
    p.Tiluk.ModoHonor = 0;  // no board file read: the rows are filled here
    struct Lista {
        plataforma::Form& form;
        plataforma::ControlArray<plataforma::Label, 10>& nombres;
    };
    for (const Lista& l :
         {Lista{p.frmCuadro, p.frmCuadro.lblNombre}, Lista{p.frmÚltimas, p.frmÚltimas.lblNombre}}) {
        l.form.Show();
        for (int fila = 1; fila <= 4; ++fila) {
            l.nombres[fila].Caption = kNombres[fila - 1];
            l.nombres[fila].Visible = true;
        }
        for (int fila = 1; fila <= 4; ++fila)
            ExpectLabelWhole(Widget<QLabel>(s, l.form, l.nombres[fila]));
        l.form.Unload();
    }
}

// Enough games for the list to scroll, so that its rows are at their narrowest.
TEST_F(NombresEnterosTest, InTheResumeList) {
    p.frmReanudar.Show();
    for (int vez = 0; vez < 2; ++vez)
        for (const QString& nombre : kNombres) p.frmReanudar.lstLista.AddItem(nombre);
    p.frmReanudar.lstLista.AddItem(QStringLiteral("ANA           "));
    QListWidget& lista = Widget<QListWidget>(s, p.frmReanudar, p.frmReanudar.lstLista);
    ASSERT_EQ(lista.count(), 10);
    ExpectRowsWhole(lista);
    p.frmReanudar.Unload();
}

}  // namespace
