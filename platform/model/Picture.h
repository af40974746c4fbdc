#pragma once

#include <QString>

namespace plataforma {

// A picture held by a picture box or image. `Source` is either a bare file name in the
// program's folder (loaded at run time) or a compiled-in art resource (":/art/...").
// A file that is missing or not a readable bitmap gives an empty picture.
struct Picture {
    QString Source;
    int WidthPx = 0;
    int HeightPx = 0;

    bool empty() const { return Source.isEmpty(); }
    bool operator==(const Picture&) const = default;
};

// Loads a 24-bit (or any uncompressed) BMP file's size; an empty picture when the file
// cannot be read as a bitmap.
Picture LoadPicture(const QString& fileName);

// A compiled-in picture of the window layout, sized by the layout itself.
Picture ArtPicture(const QString& name);

}  // namespace plataforma
