/*
 * Carries the behaviour of controls that goes beyond plain properties: auto-sizing pictures, typed
 * input for text boxes, and list editing that keeps ListIndex within the items.
 */
#include "platform/model/Controls.h"

#include <algorithm>

#include "platform/model/Ansi.h"
#include "platform/model/Secreto.h"
#include "platform/model/Twips.h"

namespace plataforma {

void PictureBox::SetPicture(const plataforma::Picture& picture) {
    Picture = picture;
    // Resizes only with AutoSize and a non-empty picture of positive width.
    if (AutoSize && !picture.empty() && picture.WidthPx > 0) {
        Width = picture.WidthPx * TwipsPorPixel;
        Height = picture.HeightPx * TwipsPorPixel;
    }
}

bool TextBox::Accepts(QChar c) const {
    if (Locked || !EsAnsi(c)) return false;
    return MaxLength == 0 || Text->size() < MaxLength;
}

void TextBox::Append(QChar c) {
    Text.Edit([&](QString& text) {
        // When the buffer is shared or full, appending would reallocate and leave the old contents
        // behind; a fresh buffer is reserved first, for example 22 characters for a 10-character
        // text with no limit.
        if (!PasswordChar->isNull() && (!text.isDetached() || text.size() >= text.capacity())) {
            QString mayor;
            mayor.reserve(std::max<qsizetype>({MaxLength, 2 * (text.size() + 1), 16}));
            mayor.append(text);
            BorrarSecreto(text);
            text = std::move(mayor);
        }
        text.append(c);
    });
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= Items->size()) return;
    Items.Edit([index](QStringList& items) { items.removeAt(index); });
    // Pulls a selection that now points past the end back to the last item, and to -1 once the
    // list is empty.
    if (ListIndex >= Items->size()) ListIndex = static_cast<int>(Items->size()) - 1;
}

void ListBox::Clear() {
    Items = QStringList();
    ListIndex = -1;
}

void ListBox::Select(int index) {
    if (index < 0 || index >= Items->size()) return;
    ListIndex = index;
    // Click runs even when the index was already selected.
    if (Click) Click();
}

}  // namespace plataforma
