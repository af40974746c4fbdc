#include "platform/qt/TextBoxView.h"

#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/qt/Conversions.h"
#include "platform/qt/TextFit.h"

namespace plataforma {

TextBoxView::TextBoxView(TextBox& box, Delivery& delivery, QWidget* parent)
    : QLineEdit(parent), ControlView(box, delivery), box_(box) {
    setObjectName(box.Index > 0 ? QStringLiteral("%1(%2)").arg(box.Name).arg(box.Index) : box.Name);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
    setFrame(true);
    // Whatever reaches the line by another road (a middle-click paste) is undone at once.
    connect(this, &QLineEdit::textEdited, this, [this] { showModelText(); });
    connect(this, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
        if (now != text().size()) setCursorPosition(static_cast<int>(text().size()));
    });
}

QString TextBoxView::shown() const {
    if (box_.PasswordChar->isNull()) return box_.Text;
    return QString(box_.Text->size(), box_.PasswordChar);
}

void TextBoxView::showModelText() {
    const QString s = shown();
    if (text() != s) setText(s);
    setCursorPosition(static_cast<int>(s.size()));
    applied_.shown = s;
}

void TextBoxView::sync() {
    const bool first = applied_.first;
    applied_.first = false;
    // The model keeps the limit; the line must only never cut the model's text short.
    const int limit = box_.MaxLength > 0
                          ? std::max(box_.MaxLength(), static_cast<int>(box_.Text->size()))
                          : 32767;
    if (limit != maxLength()) setMaxLength(limit);
    if (first || shown() != applied_.shown || text() != applied_.shown) showModelText();
    if (first || box_.Locked != applied_.locked) {
        setReadOnly(box_.Locked);
        // A read-only line shows no caret: a click leaves the focus where it shows.
        setFocusPolicy(box_.Locked ? Qt::NoFocus : Qt::StrongFocus);
        applied_.locked = box_.Locked;
    }
    if (first || box_.Alignment != applied_.alignment) {
        setAlignment(ToQtAlignment(box_.Alignment, Qt::AlignVCenter));
        applied_.alignment = box_.Alignment;
    }
    syncColors(*this, QPalette::Text, QPalette::Base);
    syncCommon(*this, PixelRect(box_.Left, box_.Top, box_.Width, box_.Height));
    syncFit();
}

int TextBoxView::textRoom() const {
    // As the line lays out its text: the style's contents, less the text margins and the
    // line's own two pixels on each side.
    constexpr int kLineMargin = 2;
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.marginsRemoved(textMargins()).width() - 2 * kLineMargin;
}

void TextBoxView::syncFit() {
    const QString s = shown();
    if (!fit_.first && fit_.shown == s && fit_.size == size() && fit_.font == box_.Font) return;
    fit_.first = false;
    fit_.shown = s;
    fit_.size = size();
    fit_.font = box_.Font;
    setFont(FittedLineFont(ToQFont(box_.Font), s, textRoom()));
}

void TextBoxView::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) deliverClick();
}

}  // namespace plataforma
