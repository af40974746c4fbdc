// The program: the real services around the game, in the player's data folder.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <thread>

#include "game/Textos.h"
#include "platform/model/CarpetaPrograma.h"
#include "platform/qt/ArtAhead.h"
#include "platform/qt/LoadedSound.h"
#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtDisplay.h"
#include "platform/qt/QtModalRunner.h"
#include "platform/qt/QtPrinting.h"
#include "platform/qt/QtProcessEnd.h"
#include "platform/qt/QtScheduler.h"
#include "platform/qt/QtTraducciones.h"
#include "platform/qt/QtWebLink.h"
#include "platform/services/SeededRandom.h"
#include "platform/services/SystemClock.h"
#include "records/CarpetaDatos.h"
#include "records/Cerrojo.h"
#include "results/Programa.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The splash's picture, the only large one it shows, is decoded on a side thread while the
    // windows are built (not sooner: Qt's image readers need the application object).
    plataforma::DecodeArtAhead({QStringLiteral(":/art/presenta.png")});
    // Reading the system's fonts is the largest part of drawing the first text: it happens
    // on a side thread while the first window is built.
    std::thread fonts([] { QFontDatabase::families(); });
    // One look on every desktop: the layouts' button and box colours need a style that
    // paints with the palette.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The printer dialog and the message boxes' buttons in Spanish, like the game.
    plataforma::CargarTraduccionesQt();
    // The program ends only through the model (Salir, the close box, the splash).
    QApplication::setQuitOnLastWindowClosed(false);
    // Pictures, sounds and tunes are found in the program's own folder; the data files are
    // opened by bare name in the player's data folder, made the current folder. When it cannot
    // be made, the data files stay where the program is, and a failed write shows the error.
    const QString carpetaPrograma = QCoreApplication::applicationDirPath();
    plataforma::FijarCarpetaPrograma(carpetaPrograma);
    std::optional<QString> datos = registros::HacerCarpetaDatos();
    // One copy of the game per data folder: a second one says so and leaves every file alone.
    // A folder where no lock can be taken gets the data files' error text: the game does not
    // start there, since it could not tell whether another copy writes the same files. Where
    // nothing can be written (a read-only folder), no copy needs the lock.
    const registros::Cerrojo cerrojo(datos.value_or(carpetaPrograma));
    if (!cerrojo.Solo()) {
        fonts.join();
        plataforma::TakeArtAhead(QStringLiteral(":/art/presenta.png"));
        if (cerrojo.estado() == registros::Cerrojo::Estado::OtraCopia) {
            QMessageBox::information(nullptr, QStringLiteral("Juego de Tiluk"),
                                     QStringLiteral("Tiluk ya está abierto en esta cuenta."));
            return 0;
        }
        QMessageBox::critical(nullptr, QStringLiteral("Juego de Tiluk"), juego::TextoMensajeError);
        return 1;
    }
    if (datos) datos = registros::PrepararCarpetaDatos();
    QDir::setCurrent(datos.value_or(carpetaPrograma));

    plataforma::LoadedSound sound(carpetaPrograma);
    plataforma::SystemClock clock;
    plataforma::SeededRandom random;
    plataforma::QtDisplay display;
    plataforma::QtModalRunner modal(display);
    plataforma::QtScheduler scheduler([&display] { display.syncAll(); });
    plataforma::QtDialogs dialogs;
    plataforma::QtPrinting printing(display);
    plataforma::QtWebLink web;
    plataforma::QtProcessEnd end([&sound] { sound.stop(); });
    plataforma::Services services{clock,    scheduler, random, sound,   dialogs,
                                  printing, web,       modal,  display, end};

    Programa programa(services);
    programa.Iniciar();
    // The icon (read, then scaled for the window manager) once the splash is up. The sound
    // opens when the game first sounds: until then no mixer thread runs.
    if (QFile::exists(QStringLiteral(":/art/icono.png"))) {
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/art/icono.png")));
    }
    fonts.join();
    return QApplication::exec();
}
