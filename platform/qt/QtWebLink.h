#pragma once

#include <QUrl>

#include "platform/services/Services.h"

namespace plataforma {

// Opens the game's web page in the desktop's browser. The address is the game's own constant;
// it travels as a URL to the desktop, never through a command line.
class QtWebLink : public WebLink {
  public:
    void navigate(const QString& address) override;

    // The URL opened for an address: "https://" in front of a bare address; an empty URL for
    // anything that is not a plain http(s) address with a host.
    static QUrl UrlFor(const QString& address);
};

}  // namespace plataforma
