#pragma once

#include <QImage>
#include <QStringList>
#include <optional>

namespace plataforma {

// Pictures of the compiled-in art decoded ahead on a side thread while the windows are built,
// so that the first window waits less for them. Call it once the application object exists:
// Qt's image readers look up their plugins through it.
void DecodeArtAhead(const QStringList& sources);

// The picture decoded ahead for this source (waiting for it if need be), handed over once; none
// if it was not asked for.
std::optional<QImage> TakeArtAhead(const QString& source);

}  // namespace plataforma
