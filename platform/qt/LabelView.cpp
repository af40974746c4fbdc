/*
 * Shows a Label model as a QLabel and reports its clicks. sync copies the caption, alignment,
 * border and colours when they differ from applied_. It then hands geometry and the other shared
 * properties to syncCommon, and ends by fitting the font. syncFit keeps its own snapshot, so the
 * fitting runs only when the text, box, border or font has changed. A release that ClickTracker
 * counts as a click runs deliverClick.
 */
#include "platform/qt/LabelView.h"

#include <QMouseEvent>

#include "platform/qt/Conversions.h"
#include "platform/qt/DisabledText.h"
#include "platform/qt/TextFit.h"

namespace plataforma {

LabelView::LabelView(Label& label, Delivery& delivery, QWidget* parent)
    : QLabel(parent), ControlView(label, delivery), label_(label) {
    // A member of a control array is named Name(Index), such as lbl(2); an index of 0 or below
    // keeps the bare name.
    setObjectName(label.Index > 0 ? QStringLiteral("%1(%2)").arg(label.Name).arg(label.Index)
                                  : label.Name);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(true);
    setMargin(0);
    setIndent(0);
}

void LabelView::sync() {
    const bool first = applied_.first;
    applied_.first = false;
    if (first || label_.Caption != applied_.caption) {
        // The widget shows LabelText's version of the caption, while applied_ keeps the raw
        // caption, so the comparison stays on model values.
        setText(LabelText(label_.Caption));
        applied_.caption = label_.Caption;
    }
    if (first || label_.Alignment != applied_.alignment) {
        setAlignment(ToQtAlignment(label_.Alignment, Qt::AlignTop));
        applied_.alignment = label_.Alignment;
    }
    if (first || label_.Bordered != applied_.bordered) {
        // The line width is set again on every border change, so a sunken panel draws one pixel
        // wide.
        setFrameStyle(label_.Bordered ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        setLineWidth(1);
        applied_.bordered = label_.Bordered;
    }
    if (first || label_.Transparent != applied_.transparent || label_.ForeColor != applied_.fore ||
        label_.BackColor != applied_.back) {
        QPalette p = palette();
        p.setColor(QPalette::WindowText, ToQColor(label_.ForeColor));
        // The disabled text colour is worked out from the back colour, so it is recomputed
        // whenever BackColor changes.
        p.setColor(QPalette::Disabled, QPalette::WindowText,
                   DisabledText(ToQColor(label_.BackColor)));
        p.setColor(QPalette::Window, ToQColor(label_.BackColor));
        setPalette(p);
        // A transparent label fills nothing, and the surface beneath shows through.
        setAutoFillBackground(!label_.Transparent);
        applied_.transparent = label_.Transparent;
        applied_.fore = label_.ForeColor;
        applied_.back = label_.BackColor;
    }
    const QRect geometry = PixelRect(label_.Left, label_.Top, label_.Width, label_.Height);
    // syncCommon runs before syncFit because the fit measures contentsRect, which depends on the
    // geometry and the frame just set.
    syncCommon(*this, geometry);
    syncFit(geometry);
}

void LabelView::syncFit(const QRect& geometry) {
    const Font& f = label_.Font;
    // Geometry is compared in pixels, so a change in twips that rounds to the same box skips the
    // fitting.
    if (!fit_.first && fit_.caption == label_.Caption && fit_.geometry == geometry &&
        fit_.bordered == label_.Bordered && fit_.font == f) {
        return;
    }
    fit_.first = false;
    fit_.caption = label_.Caption;
    fit_.geometry = geometry;
    fit_.bordered = label_.Bordered;
    fit_.font = f;
    // The fit measures text(), the converted caption, not the raw Caption.
    setFont(FittedFont(ToQFont(f), text(), contentsRect().size()));
}

void LabelView::mousePressEvent(QMouseEvent* e) {
    clicks_.press(*e);
}

void LabelView::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = clicks_.release(*e, *this);
    // Only a release that ClickTracker counts as a click reaches the model.
    if (click) deliverClick();
}

// The second press of a double click is no new click.
void LabelView::mouseDoubleClickEvent(QMouseEvent* e) {
    clicks_.doubleClick(*e);
}

}  // namespace plataforma
