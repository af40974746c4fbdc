#include "platform/qt/ListBoxView.h"

#include <QPainter>
#include <QStyle>

#include "platform/model/Form.h"
#include "platform/qt/Conversions.h"
#include "platform/qt/Delivery.h"
#include "platform/qt/TextFit.h"

namespace plataforma {

ListBoxView::ListBoxView(ListBox& list, Delivery& delivery, QWidget* parent)
    : QListWidget(parent), ControlView(list, delivery), list_(list) {
    setObjectName(list.Index > 0 ? QStringLiteral("%1(%2)").arg(list.Name).arg(list.Index)
                                 : list.Name);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setContextMenuPolicy(Qt::NoContextMenu);
    setUniformItemSizes(true);
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) { chosen(row); });
}

void ListBoxView::chosen(int row) {
    if (syncing_ || row < 0 || row == list_.ListIndex) return;
    ListBox& list = list_;
    Delivery& d = delivery_;
    if (!list.Parent.IsLoaded()) return;
    list.Select(row);
    d.delivered();
}

// The toolkit selects the row under the mouse after the model has heard of it, and the model
// may have chosen another (the heading of the saved games cannot stay chosen): the list shows
// the model's choice once the mouse is done.
void ListBoxView::mousePressEvent(QMouseEvent* e) {
    QListWidget::mousePressEvent(e);
    showChosen();
}

void ListBoxView::mouseMoveEvent(QMouseEvent* e) {
    QListWidget::mouseMoveEvent(e);
    showChosen();
}

void ListBoxView::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e);
    showChosen();
}

void ListBoxView::showChosen() {
    const int row = list_.ListIndex;
    const QList<QListWidgetItem*> selected = selectedItems();
    const bool shown =
        row < 0 ? selected.isEmpty()
                : currentRow() == row && selected.size() == 1 && selected.front() == item(row);
    if (shown) return;
    syncing_ = true;
    setCurrentRow(row);
    if (row < 0) clearSelection();
    syncing_ = false;
}

void ListBoxView::paintEvent(QPaintEvent* e) {
    QListWidget::paintEvent(e);
    if (!hasFocus()) return;
    // The focus mark, as on the buttons: a dotted frame inside the chosen row, in the colour
    // of its text, or inside the list's edge when no row is chosen.
    QListWidgetItem* row = currentItem();
    const bool chosen = row != nullptr && row->isSelected();
    QPainter painter(viewport());
    painter.setPen(
        QPen(palette().color(chosen ? QPalette::HighlightedText : QPalette::Text), 1, Qt::DotLine));
    const QRect r = chosen ? visualItemRect(row) : viewport()->rect();
    painter.drawRect(r.adjusted(1, 1, -2, -2));
}

void ListBoxView::sync() {
    const bool first = applied_.first;
    applied_.first = false;
    syncing_ = true;
    if (first || list_.Items != applied_.items) {
        clear();
        addItems(list_.Items);
        applied_.items = list_.Items;
        applied_.index = -2;  // the rows are new: select again
    }
    if (list_.ListIndex != applied_.index || currentRow() != list_.ListIndex) {
        setCurrentRow(list_.ListIndex);
        if (list_.ListIndex < 0) clearSelection();
        applied_.index = list_.ListIndex;
    }
    syncing_ = false;
    syncColors(*this, QPalette::Text, QPalette::Base);
    syncCommon(*this, PixelRect(list_.Left, list_.Top, list_.Width, list_.Height));
    syncFit();
}

int ListBoxView::rowRoom() const {
    // As a row lays out its text: a margin on each side, inside the frame and the scroll bar.
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return contentsRect().width() - scrollBar - 2 * margin;
}

void ListBoxView::syncFit() {
    if (!fit_.first && fit_.items == list_.Items && fit_.size == size() && fit_.font == list_.Font)
        return;
    fit_.first = false;
    fit_.items = list_.Items;
    fit_.size = size();
    fit_.font = list_.Font;
    const QFont font = ToQFont(list_.Font);
    const int room = rowRoom();
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem* it = item(row);
        it->setFont(FittedLineFont(font, it->text(), room));
    }
}

}  // namespace plataforma
