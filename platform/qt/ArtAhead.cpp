/*
 * Starts one async decode per source and keeps each future in a list guarded by a mutex.
 * TakeArtAhead takes out the first entry for a source and waits on it outside the lock.
 */
#include "platform/qt/ArtAhead.h"

#include <QImageReader>
#include <future>
#include <mutex>
#include <utility>
#include <vector>

namespace plataforma {

namespace {

struct Ahead {
    QString source;
    std::future<QImage> image;
};

std::mutex& Guard() {
    static std::mutex guard;
    return guard;
}

std::vector<Ahead>& Pending() {
    static std::vector<Ahead> pending;
    return pending;
}

}  // namespace

void DecodeArtAhead(const QStringList& sources) {
    std::lock_guard lock(Guard());
    for (const QString& source : sources) {
        // The source is captured by value for the side thread; asking for a source twice queues
        // two decodes, each handed out once.
        Pending().push_back({source, std::async(std::launch::async,
                                                [source] { return QImageReader(source).read(); })});
    }
}

std::optional<QImage> TakeArtAhead(const QString& source) {
    std::future<QImage> image;
    {
        std::lock_guard lock(Guard());
        std::vector<Ahead>& pending = Pending();
        for (auto it = pending.begin(); it != pending.end(); ++it) {
            if (it->source == source) {
                image = std::move(it->image);
                pending.erase(it);
                break;
            }
        }
    }
    // A source never asked for, or already taken, gives no picture.
    if (!image.valid()) return std::nullopt;
    // Waiting happens after the lock is released, so other callers are not held up.
    return image.get();
}

}  // namespace plataforma
