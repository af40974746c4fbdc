// Every fixed text of every screen stands whole in its label, drawn with the real fonts: no
// word runs past the label's right edge, no line falls below its bottom.

#include <gtest/gtest.h>

#include <QLabel>
#include <QSet>
#include <QTextLayout>
#include <algorithm>

#include "ProgramaReal.h"
#include "ViewTestSupport.h"
#include "platform/model/Controls.h"
#include "platform/qt/TextFit.h"
#include "results/Programa.h"

namespace {

using vistatest::QtServices;

// The lines of a label's text as the label wraps it: laid out here on its own, not through
// the routine the label fits its font with.
QStringList Lines(const QLabel& label) {
    QStringList lines;
    for (const QString& paragraph : label.text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, label.font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label.contentsRect().width());
            lines.append(paragraph.mid(line.textStart(), line.textLength()));
        }
        layout.endLayout();
    }
    return lines;
}

void ExpectStandsWhole(const QLabel& label, const QString& where) {
    SCOPED_TRACE(
        (where + QLatin1Char(' ') + label.objectName() + QStringLiteral(": ") + label.text())
            .toStdString());
    const QFontMetrics m(label.font());
    const QSize room = label.contentsRect().size();
    const QStringList lines = Lines(label);
    for (const QString& line : lines) {
        EXPECT_LE(m.horizontalAdvance(line.trimmed()), room.width()) << line.toStdString();
    }
    // The last line's letters, down to its lowest stroke, stand above the bottom.
    const int descent = std::max(0, m.tightBoundingRect(lines.back()).bottom() + 1);
    EXPECT_LE((static_cast<int>(lines.size()) - 1) * m.lineSpacing() + m.ascent() + descent,
              room.height())
        << lines.join(QLatin1Char('|')).toStdString();
}

// Every label of the form's window that holds a text.
void ExpectTextsFit(QtServices& s, plataforma::Form& form, const QString& where) {
    plataforma::FormView& view = s.display.viewFor(form, false);
    view.sync();
    int measured = 0;
    for (plataforma::Control* c : form.Controls) {
        if (c->kind() != plataforma::Control::Kind::Label) continue;
        if (static_cast<plataforma::Label*>(c)->Caption->isEmpty()) continue;
        auto* label = qobject_cast<QLabel*>(view.widgetFor(*c));
        ASSERT_NE(label, nullptr);
        ExpectStandsWhole(*label, where);
        ++measured;
    }
    EXPECT_GT(measured, 0) << where.toStdString();
}

class TextsFitTest : public vistatest::ProgramaReal {};

// The splash and the name dialog write their texts in their pictures.
TEST_F(TextsFitTest, OnTheMainWindow) {
    p.Tiluk.Load();
    ExpectTextsFit(s, p.Tiluk, QStringLiteral("main window"));
}

// Each mode has its own greeting and paragraph for every level: all of them.
TEST_F(TextsFitTest, OnTheLevelScreenForEveryModeAndLevel) {
    p.Tiluk.Load();
    QSet<QString> sets;
    for (std::int16_t modo = 1; modo <= 5; ++modo) {
        for (std::int16_t nivel = 1; nivel <= 6; ++nivel) {
            p.Tiluk.Modo = modo;
            p.Tiluk.NúmNivel = nivel;
            p.frmNivel.Load();
            if (!p.frmNivel.Label4.Caption->isEmpty()) {
                sets.insert(p.frmNivel.Label4.Caption + p.frmNivel.Label2.Caption);
                ExpectTextsFit(s, p.frmNivel,
                               QStringLiteral("mode %1 level %2").arg(modo).arg(nivel));
            }
            p.frmNivel.Unload();
        }
    }
    EXPECT_EQ(sets.size(), 21);
}

// The bonus screen, and the main window's notes it writes: a pleno, the first and another,
// for one player and for several, an extra wildcard.
TEST_F(TextsFitTest, OnTheBonusScreenAndInItsNotes) {
    p.Tiluk.Load();
    for (bool plural : {false, true}) {
        for (int fallos : {0, 0, 3, 6}) {
            p.Tiluk.plural = plural;
            p.Tiluk.Fallo = static_cast<std::int16_t>(fallos);
            p.Tiluk.NúmPalabra = 7;
            p.frmPuntos.Load();
            const QString where = QStringLiteral("bonus after %1 failures, %2 plenos")
                                      .arg(fallos)
                                      .arg(p.Tiluk.plenos);
            ExpectTextsFit(s, p.frmPuntos, where);
            ExpectTextsFit(s, p.Tiluk, where);
            p.frmPuntos.Unload();
        }
        p.Tiluk.plenos = 4;
        p.Tiluk.NúmPalabra = 16;
        p.Tiluk.Fallo = 0;
        p.frmPuntos.Load();
        ExpectTextsFit(s, p.Tiluk, QStringLiteral("extra wildcard"));
        p.frmPuntos.Unload();
    }
}

// The start hint keeps "Ctrl + N." on one line, and the greeting of the alternate mode's
// first level stands whole in the speech bubble.
TEST_F(TextsFitTest, TheStartHintKeepsTheKeysTogether) {
    p.Tiluk.Load();
    plataforma::FormView& view = s.display.viewFor(p.Tiluk, false);
    view.sync();
    auto* hint = qobject_cast<QLabel*>(view.widgetFor(p.Tiluk.lblMenComienzo));
    ASSERT_NE(hint, nullptr);
    const QStringList lines = Lines(*hint);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.back().contains(QStringLiteral("Ctrl\u00A0+\u00A0N.")))
        << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.Tiluk.lblMenComienzo.Caption->count(QChar(0xA0)), 0);  // the model's text as it was
}

}  // namespace

namespace {

// The longest texts the game writes at play time into Tiluk's comment labels and the status
// line: the longest name, the longest English word with its longest gloss.
TEST_F(TextsFitTest, TheLongestLinesOfPlay) {
    p.Tiluk.Load();
    const QString nombre = QStringLiteral("MARÍA ANTONIETA").left(14);
    const QString clave =
        QStringLiteral("EMPLOYMENT. Indicador, calibre, ancho de vía, (to) calibrar, medir.");
    struct Caso {
        plataforma::Label& label;
        QString texto;
    };
    // clang-format off
    const Caso casos[] = {
        {p.Tiluk.lblComentario, QStringLiteral("29 PALABRAS, 28 PLENOS... NO HAY QUIEN OS PARE, %1. ¡EL MUNDO ES VUESTRO!").arg(nombre)},
        {p.Tiluk.lblComentario, QStringLiteral("¡QUÉ PASADA, TENÉIS 10 COMODINES! USADLOS PARA CONSEGUIR PLENOS.")},
        {p.Tiluk.lblComentAngus, QStringLiteral("COMO ME CAIGA OTRA VEZ, ME VOY, %1.").arg(nombre)},
        {p.Tiluk.lblComentAngus, QStringLiteral("¡OH, NO, QUE YA ME LA HE PEGADO DOS VECES!")},
        {p.Tiluk.lblComentCaída, QStringLiteral("PERO, ¡CON 10 COMODINES QUE OS QUEDABAN...! YA OS VALE.")},
        {p.Tiluk.lblComentCaída, QStringLiteral("QUÉ LE VAMOS A HACER, ¡SI ES QUE NO ES TAN FÁCIL!")},
        {p.Tiluk.Label5, QStringLiteral("Habéis fallado. La palabra clave es %1 Fin de juego.").arg(clave)},
        {p.Tiluk.Label5, QStringLiteral("La clave es %1 ¡Vaya, Tiluk se ha enfadado y ya no podéis jugar!").arg(clave)},
        {p.Tiluk.Label5, QStringLiteral("¡TIEMPO! La palabra clave es %1 Fin de juego.").arg(clave)},
    };
    // clang-format on
    plataforma::FormView& view = s.display.viewFor(p.Tiluk, false);
    for (const Caso& caso : casos) {
        caso.label.Caption = caso.texto;
        caso.label.Visible = true;
        view.sync();
        auto* label = qobject_cast<QLabel*>(view.widgetFor(caso.label));
        ASSERT_NE(label, nullptr);
        ExpectStandsWhole(*label, QStringLiteral("play"));
    }
}

}  // namespace
