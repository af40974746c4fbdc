// Every screen as a player sees it, drawn offscreen with the real fonts and the game's own art,
// against a picture looked at and kept: the clock, the draws and the files are fixed, so the
// picture is the same at every run. A control left at zero size, a lost letter, a wrong colour
// or font shows as a difference (see ReferencePicture.h for the tolerance and for making new
// references).

#include <gtest/gtest.h>

#include "ReferencePicture.h"
#include "ScreenPictures.h"
#include "tests/records/Guardada.h"
#include "tests/results/Resultados.h"
#include "vocabulary/Listas.h"

namespace {

using prueba::Guardada;

class ScreenPicturesTest : public vistatest::ScreenPictures {};

// Mode 1, 2-minute limit, "Ana Ortiz" at word 1 on a ten-letter word: one letter found, two
// missed, the keyboard shown, twelve seconds on the clock.
TEST_F(ScreenPicturesTest, MainWindowAtAWord) {
    t().ElegirTiempo(2);
    const auto& lista = vocabulario::ListaCastel();
    int posición = 1;
    while (lista[posición].size() != 10) ++posición;
    s.azar.guiar(plataforma::DrawPurpose::WordStore, vocabulario::kPalabrasPorLista, {posición});
    s.modal.guiones[QStringLiteral("frmNombre")] = [](plataforma::Form& f) {
        auto& d = static_cast<juego::frmNombre&>(f);
        d.Type(d.txtNombre, QStringLiteral("Ana Ortiz"));
        d.cmdAceptar.Click();
    };
    t().mnuNuevo.Activate();
    ASSERT_EQ(t().PalabraPunto, lista[posición] + QStringLiteral("."));
    s.reloj.avanzar(4000);
    QString acierto, fallos;
    for (QChar c : QStringLiteral("AEIOURSTNLCDMPBGVFHJKQWXYZ")) {
        const bool dentro = t().Palabra.mid(1, 8).contains(c);
        if (dentro && acierto.isEmpty()) acierto = c;
        if (!dentro && !t().Palabra.contains(c) && fallos.size() < 2) fallos += c;
    }
    teclear(acierto + fallos);
    t().cmdMostrar.Click();
    s.reloj.avanzar(8000);
    EXPECT_TRUE(vistatest::MatchesReference(picture(t()), QStringLiteral("principal")));
}

// Mode 1, level 2: the greeting and paragraph of the level, the K tile shrunk.
TEST_F(ScreenPicturesTest, LevelScreen) {
    t().Modo = 1;
    t().NúmNivel = 2;
    EXPECT_TRUE(vistatest::MatchesReference(modalPicture(p.frmNivel), QStringLiteral("nivel")));
}

// A pleno before word 7: ten bonus tokens and "¡PLENO!", before the first blink.
TEST_F(ScreenPicturesTest, BonusScreen) {
    t().NúmPalabra = 7;
    t().Fallo = 0;
    t().puntos = 75;
    t().plenos = 2;
    EXPECT_TRUE(vistatest::MatchesReference(modalPicture(p.frmPuntos), QStringLiteral("puntos")));
}

// A name typed whole into the box, as a player types it.
TEST_F(ScreenPicturesTest, NameDialog) {
    modalPicture(p.frmNombre);
    teclearEn(p.frmNombre, p.frmNombre.txtNombre, QStringLiteral("MARÍA Y MANUEL"));
    ASSERT_EQ(p.frmNombre.txtNombre.Text, QStringLiteral("MARÍA Y MANUEL"));
    EXPECT_TRUE(vistatest::MatchesReference(picture(p.frmNombre), QStringLiteral("nombre")));
}

// The date of today and a password typed once.
TEST_F(ScreenPicturesTest, SaveDialog) {
    t().Nombre = QStringLiteral("Ana Ortiz");
    t().fSinPartida = false;
    modalPicture(p.frmGuardar);
    teclearEn(p.frmGuardar, p.frmGuardar.txtContraseña, QStringLiteral("clave"));
    ASSERT_EQ(p.frmGuardar.txtContraseña.Text, QStringLiteral("clave"));
    EXPECT_TRUE(vistatest::MatchesReference(picture(p.frmGuardar), QStringLiteral("guardar")));
}

// Two saved games, the first chosen: the longest name, mode 2 with 3 minutes at word 12.
TEST_F(ScreenPicturesTest, ResumeDialog) {
    escribir(QStringLiteral("Guardar.rnd"), Guardada{.palabra = 12,
                                                     .modo = 2,
                                                     .tiempo = 3,
                                                     .puntos = 187,
                                                     .plenos = 11,
                                                     .comodines = 5,
                                                     .nombre = QStringLiteral("MARÍA Y MANUEL"),
                                                     .fecha = QStringLiteral("3-11-2026")}
                                                    .Ranura() +
                                                Guardada{.puntos = 61, .plenos = 3}.Ranura());
    escribir(QStringLiteral("Ultimo.dat"), registros::FormaContador(2));
    EXPECT_TRUE(
        vistatest::MatchesReference(modalPicture(p.frmReanudar), QStringLiteral("reanudar")));
}

TEST_F(ScreenPicturesTest, CongratulationsScreen) {
    t().plural = false;
    t().Sonido = 1;
    EXPECT_TRUE(vistatest::MatchesReference(modalPicture(p.frmFecha), QStringLiteral("fecha")));
}

// Three places of mode 1, the second with the longest name.
TEST_F(ScreenPicturesTest, HonourBoard) {
    escribir(QStringLiteral("CeI.rnd"),
             prueba::Plaza(450, QStringLiteral("Pepe"), 30, QStringLiteral("1 minuto"),
                           QStringLiteral("28-12-2026")) +
                 prueba::Plaza(287, QStringLiteral("MARÍA Y MANUEL"), 11,
                               QStringLiteral("4 minutos"), QStringLiteral("3-1-2026")) +
                 prueba::Plaza(190, QStringLiteral("Eva"), 2));
    escribir(QStringLiteral("UltCeI.dat"), registros::FormaContador(3));
    t().ModoHonor = 1;
    EXPECT_TRUE(vistatest::MatchesReference(modalPicture(p.frmCuadro), QStringLiteral("cuadro")));
}

// Three games: a win, a fall at word 12 with the longest name, one of a mode out of range.
TEST_F(ScreenPicturesTest, LastGames) {
    escribir(QStringLiteral("Part.rnd"),
             prueba::Ultima(QStringLiteral("FINAL"), QStringLiteral("Eva"), 402, 14, " 5",
                            QStringLiteral("Indefinido"), QStringLiteral("14-12-2026")) +
                 prueba::Ultima(QStringLiteral("12"), QStringLiteral("MARÍA Y MANUEL"), 131, 3,
                                " 2", QStringLiteral("2 minutos")) +
                 prueba::Ultima(QStringLiteral("6"), QStringLiteral("Pepe"), 58, 0, " 9"));
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(3));
    EXPECT_TRUE(vistatest::MatchesReference(modalPicture(p.frmÚltimas), QStringLiteral("ultimas")));
}

TEST_F(ScreenPicturesTest, RulesScreen) {
    EXPECT_TRUE(vistatest::MatchesReference(modalPicture(p.frmNormas), QStringLiteral("normas")));
}

TEST_F(ScreenPicturesTest, AboutScreen) {
    EXPECT_TRUE(vistatest::MatchesReference(modalPicture(p.frmAcerca), QStringLiteral("acerca")));
}

// The splash as the program starts: four Tiluks, two on each side, and "Salir"; a click then
// leaves it for the main window.
TEST_F(ScreenPicturesTest, SplashScreen) {
    p.frmPresenta.Load();
    EXPECT_TRUE(vistatest::MatchesReference(picture(p.frmPresenta), QStringLiteral("presenta")));
    p.frmPresenta.Form_Click();
}

}  // namespace
