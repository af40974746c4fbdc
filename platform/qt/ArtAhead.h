#pragma once

#include <QImage>
#include <QStringList>
#include <optional>

namespace plataforma {

// Pictures of the compiled-in art decoded ahead on a side thread, while Qt starts, so that the
// first window does not wait for them. Safe to call before the application object exists.
void DecodeArtAhead(const QStringList& sources);

// The picture decoded ahead for this source (waiting for it if need be), handed over once; none
// if it was not asked for.
std::optional<QImage> TakeArtAhead(const QString& source);

}  // namespace plataforma
