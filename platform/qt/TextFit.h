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

// Whether `text` stands whole on one line `width` pixels wide, as a text box or a list row
// lays it out: the text's advance and the cursor after its last letter.
bool LineFits(const QFont& font, const QString& text, int width);

// The font a label draws its text with. Our fonts are wider than the ones the layouts were
// drawn for, and a name of fourteen capitals is wider still, so a text that would not fit
// its label at the label's font is drawn narrower: the font's width goes down in small
// steps, at most to four fifths, and then, where that is not enough (a row of W's), its
// size goes down a pixel at a time, at most to half, until the text fits. A text that fits
// keeps the font as it is.
QFont FittedFont(const QFont& font, const QString& text, const QSize& box);

// The same for a text on one line: a text box or a row of a list.
QFont FittedLineFont(const QFont& font, const QString& text, int width);

}  // namespace plataforma
