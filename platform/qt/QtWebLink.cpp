/*
 * Turns a bare or http(s) address into a URL with a host and opens it in the desktop's browser;
 * navigate opens nothing when UrlFor returns an empty URL.
 */
#include "platform/qt/QtWebLink.h"

#include <QDesktopServices>

namespace plataforma {

QUrl QtWebLink::UrlFor(const QString& address) {
    QString text = address.trimmed();
    const bool web = text.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
                     text.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
    if (!web) {
        if (text.contains(QLatin1String("://"))) return {};  // some other scheme
        text.prepend(QLatin1String("https://"));
    }
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) return {};
    return url;
}

void QtWebLink::navigate(const QString& address) {
    const QUrl url = UrlFor(address);
    if (!url.isEmpty()) QDesktopServices::openUrl(url);
}

}  // namespace plataforma
