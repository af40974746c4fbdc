// The web link opens only a plain web address, with https:// in front of a bare one.

#include <gtest/gtest.h>

#include "platform/qt/QtWebLink.h"

namespace {

TEST(WebLinkTest, OnlyPlainWebAddressesBecomeUrls) {
    struct Case {
        const char* address;
        const char* url;  // empty: nothing is opened
    };
    const Case cases[] = {
        {"www.juegodetiluk.es", "https://www.juegodetiluk.es"},
        {"  www.juegodetiluk.es/normas  ", "https://www.juegodetiluk.es/normas"},
        {"http://www.juegodetiluk.es", "http://www.juegodetiluk.es"},
        {"HTTPS://www.juegodetiluk.es", "https://www.juegodetiluk.es"},
        {"https://dle.rae.es/", "https://dle.rae.es/"},
        {"", ""},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"www.juego de tiluk.es", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(plataforma::QtWebLink::UrlFor(QString::fromUtf8(c.address)).toString(),
                  QString::fromUtf8(c.url));
    }
}

}  // namespace
