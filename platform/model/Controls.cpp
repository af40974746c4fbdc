#include "platform/model/Controls.h"

#include <algorithm>

#include "platform/model/Ansi.h"
#include "platform/model/Secreto.h"
#include "platform/model/Twips.h"

namespace plataforma {

void PictureBox::SetPicture(const plataforma::Picture& picture) {
    Picture = picture;
    if (AutoSize && !picture.empty() && picture.WidthPx > 0) {
        Width = picture.WidthPx * TwipsPorPixel;
        Height = picture.HeightPx * TwipsPorPixel;
    }
}

bool TextBox::Accepts(QChar c) const {
    if (Locked || !EsAnsi(c)) return false;
    return MaxLength == 0 || Text.size() < MaxLength;
}

void TextBox::Append(QChar c) {
    if (!PasswordChar.isNull() && (!Text.isDetached() || Text.size() >= Text.capacity())) {
        QString mayor;
        mayor.reserve(std::max<qsizetype>({MaxLength, 2 * (Text.size() + 1), 16}));
        mayor.append(Text);
        BorrarSecreto(Text);
        Text = std::move(mayor);
    }
    Text.append(c);
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= Items.size()) return;
    Items.removeAt(index);
    if (ListIndex >= Items.size()) ListIndex = static_cast<int>(Items.size()) - 1;
}

void ListBox::Clear() {
    Items.clear();
    ListIndex = -1;
}

void ListBox::Select(int index) {
    if (index < 0 || index >= Items.size()) return;
    ListIndex = index;
    if (Click) Click();
}

}  // namespace plataforma
