#include "platform/qt/QtTraducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace plataforma {

namespace {

// Qt's Spanish, but for the names of keys: the menus show their shortcuts as the game
// names them, "Ctrl+N".
class TraductorQt : public QTranslator {
  public:
    using QTranslator::QTranslator;
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        if (qstrcmp(context, "QShortcut") == 0) return {};
        return QTranslator::translate(context, source, disambiguation, n);
    }
};

}  // namespace

bool CargarTraduccionesQt() {
    // Owned by the application, so it lives as long as the texts it translates.
    auto* traductor = new TraductorQt(QCoreApplication::instance());
    if (!traductor->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    return QCoreApplication::installTranslator(traductor);
}

}  // namespace plataforma
