#pragma once

#include <QFont>
#include <QSize>
#include <QString>

namespace plataforma {

// A caption as a label draws it: the layout's CR LF line breaks as plain breaks, and the
// blanks around a "+" held, so that a key combination ("Ctrl + N") stays on one line.
QString LabelText(const QString& caption);

// Whether `text`, wrapped at word breaks to the width of `box`, stands whole in it: no word
// wider than the box, no line below its bottom.
bool TextFits(const QFont& font, const QString& text, const QSize& box);

// The font a label draws its text with. Our sans serif is wider than the one the layouts
// were drawn for, so a text that would not fit its label at the label's font is drawn a
// little narrower (never lower): the font's width goes down in small steps, at most to
// four fifths, until the text fits. A text that fits keeps the font as it is.
QFont FittedFont(const QFont& font, const QString& text, const QSize& box);

}  // namespace plataforma
