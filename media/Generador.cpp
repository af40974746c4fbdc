// Draws, synthesises and composes every picture, sound and tune of the game.
// Usage: tiluk_media <game folder> <art folder>
//   the game folder receives the run-time files (Tiluk*.bmp, *.wav, Musica*.mid);
//   the art folder receives the window-layout pictures (*.png) and art.qrc listing them.
// Every run writes the same bytes.

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "media/Ayuda.h"
#include "media/Bmp.h"
#include "media/Canciones.h"
#include "media/Escenario.h"
#include "media/Fotogramas.h"
#include "media/Midi.h"
#include "media/Pantallas.h"
#include "media/Resultados.h"
#include "media/Sonidos.h"
#include "media/Wav.h"

namespace {

using medios::Imagen;

// The names are paths inside the art folder. This same list drives both the PNG writing and the
// entries in art.qrc, so the two stay in step.
std::vector<Imagen> ArteDeLasVentanas() {
    std::vector<Imagen> arte = {{"fondo.png", medios::Fondo()}};
    for (int n = 1; n <= 6; ++n)
        arte.push_back({"picFondo" + std::to_string(n) + ".png", medios::Escenario(n)});
    arte.push_back({"Image1.png", medios::Repisa()});
    arte.push_back({"Image2.png", medios::Precipicio()});
    arte.push_back({"Picture5.png", medios::TilukCayendo()});
    arte.push_back({"presenta.png", medios::Presentacion()});
    arte.push_back({"presentaTiluk.png", medios::PresentacionTiluk()});
    arte.push_back({"icono.png", medios::Icono()});
    arte.push_back({"nivel.png", medios::Nivel()});
    arte.push_back({"nivelPicture1.png", medios::TilukSaludando()});
    arte.push_back({"puntos.png", medios::Puntos()});
    arte.push_back({"puntosPicPuntos.png", medios::PuntosFicha()});
    arte.push_back({"fecha.png", medios::Enhorabuena()});
    arte.push_back({"fechaEstrella.png", medios::EnhorabuenaEstrella()});
    arte.push_back({"tilukPequeno.png", medios::TilukPequeno()});
    arte.push_back({"diploma1.png", medios::Diploma(false)});
    arte.push_back({"diploma2.png", medios::Diploma(true)});
    arte.push_back({"cortina.png", medios::Cortina()});
    arte.push_back({"diplomaFondo.png", medios::DiplomaFondo()});
    arte.push_back({"cuadro.png", medios::CuadroFondo()});
    arte.push_back({"ultimas.png", medios::UltimasFondo()});
    arte.push_back({"nombre.png", medios::NombreFondo()});
    arte.push_back({"normas.png", medios::Normas()});
    arte.push_back({"acerca.png", medios::Acerca()});
    arte.push_back({"acercaPicAcerca.png", medios::AcercaFicha()});
    arte.push_back({"acercaPubli.png", medios::AcercaPublicidad()});
    return arte;
}

// Returns false at the first pixel that is not fully opaque. An image with no pixels counts as
// opaque.
bool Opaca(const QImage& imagen) {
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (qAlpha(imagen.pixel(x, y)) != 255) return false;
    return true;
}

void EscribirPng(const std::filesystem::path& ruta, const QImage& imagen) {
    // Opaque pictures are stored without an alpha channel; the icon and the tile keep theirs.
    const QImage guardar = Opaca(imagen) ? imagen.convertToFormat(QImage::Format_RGB32)
                                         : imagen.convertToFormat(QImage::Format_ARGB32);
    // A failed save throws, and main turns the error into exit status 1.
    if (!guardar.save(QString::fromStdString(ruta.string()), "PNG"))
        throw std::runtime_error("cannot write " + ruta.string());
}

// Each listed file is reachable at run time as :/art/ followed by its name. The stream is checked
// only once, at the end, so a failed open or write is still caught there.
void EscribirQrc(const std::filesystem::path& ruta, const std::vector<Imagen>& arte) {
    std::ofstream f(ruta, std::ios::trunc);
    f << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/art\">\n";
    for (const Imagen& i : arte) f << "  <file>" << i.nombre << "</file>\n";
    f << "</qresource>\n</RCC>\n";
    if (!f) throw std::runtime_error("cannot write " + ruta.string());
}

}  // namespace

int main(int argc, char** argv) {
    // A wrong argument count exits with status 2 before Qt starts.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <game folder> <art folder>\n", argv[0]);
        return 2;
    }
    // The diploma's wording is set in a font: text needs a GUI application, with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application is created outside the try so that it outlives every drawing made inside it.
    QGuiApplication aplicacion(argc, argv);
    try {
        const std::filesystem::path juego(argv[1]), arte(argv[2]);
        // Folders that already exist are accepted. A filesystem failure throws a std::exception,
        // which the handler below catches.
        std::filesystem::create_directories(juego);
        std::filesystem::create_directories(arte);

        // Output goes in order: frames, window art, its resource list, sounds, then tunes. The
        // first failure stops the rest and leaves any files already written.
        for (const Imagen& i : medios::FotogramasDeTiluk())
            medios::EscribirBmp((juego / i.nombre).string(), i.imagen);

        const std::vector<Imagen> ventanas = ArteDeLasVentanas();
        for (const Imagen& i : ventanas) EscribirPng(arte / i.nombre, i.imagen);
        EscribirQrc(arte / "art.qrc", ventanas);

        for (const medios::Sonido& s : medios::Sonidos())
            medios::EscribirWav((juego / s.nombre).string(), s.muestras, s.pico);

        for (const medios::Cancion& c : medios::Canciones())
            medios::EscribirMidi((juego / c.nombre).string(), c.obra);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tiluk_media: %s\n", e.what());
        return 1;
    }
    return 0;
}
