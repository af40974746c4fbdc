// The rules page, the about screen and the link to the dictionary.

#include "game/Textos.h"
#include "tests/game/Partida.h"

namespace {

using prueba::Partida;

// Fixture for the rules page and the about screen, both reached through the program held by the
// test fixture.
class AyudaTest : public Partida {
  protected:
    juego::frmNormas& normas() { return p->frmNormas; }
    juego::frmAcerca& acerca() { return p->frmAcerca; }

    // Reads the five tiles from left to right as a single word.
    QString fila() {
        QString r;
        for (plataforma::Label* l : {&acerca().Label9, &acerca().Label10, &acerca().Label11,
                                     &acerca().Label12, &acerca().Label13}) {
            r += l->Caption;
        }
        return r;
    }
    // Each tile's step counter. After every opening, all five read 1.
    std::array<int, 5> contadores() {
        const auto& a = acerca();
        return {a.Contador9, a.Contador10, a.Contador11, a.Contador12, a.Contador13};
    }
    void pulsar(plataforma::Label& ficha, int veces) {
        for (int i = 0; i < veces; ++i) ficha.Click();
    }
    // Counts how many times the key-click sound was opened, one per tile click.
    int clics() const {
        return static_cast<int>(
            s.sonido.órdenes.count(QStringLiteral("sonTeclado Open Teclado.wav")));
    }
};

TEST_F(AyudaTest, TheHelpMenuOpensEachScreenModallyUntilTheLockShutsBoth) {
    QStringList vistos;
    for (const char* nombre : {"frmNormas", "frmAcerca"}) {
        // Each script runs while its screen is open as a modal screen and records the screen's
        // name, adding " open" only if the screen is loaded and visible at that moment.
        s.modal.guiones[QString::fromLatin1(nombre)] = [&vistos](plataforma::Form& f) {
            vistos << f.Name + (f.IsLoaded() && f.Visible ? QStringLiteral(" open") : QString());
        };
    }
    t().mnuNormas.Activate();
    t().mnuAcerca.Activate();
    EXPECT_EQ(vistos, (QStringList{"frmNormas open", "frmAcerca open"}));
    EXPECT_FALSE(normas().IsLoaded());
    EXPECT_FALSE(acerca().IsLoaded());

    t().BloquearPorEnfado();
    t().mnuNormas.Activate();
    t().mnuAcerca.Activate();
    // Four activations in all, yet only two screens are listed, so after the lock neither menu
    // entry opens its screen.
    EXPECT_EQ(s.modal.abiertos, (QStringList{"frmNormas", "frmAcerca"}));
}

TEST_F(AyudaTest, AceptarEnterEscAndTheCloseBoxCloseEitherScreen) {
    plataforma::Form* pantallas[] = {&normas(), &acerca()};
    const char* caminos[] = {"ACEPTAR", "Enter", "Esc", "close box"};
    for (plataforma::Form* f : pantallas) {
        for (const char* camino : caminos) {
            SCOPED_TRACE(f->Name.toStdString() + " " + camino);
            f->Load();
            ASSERT_TRUE(f->IsLoaded());
            const QString c = QString::fromLatin1(camino);
            if (c == QStringLiteral("ACEPTAR")) {
                f->DefaultButton()->Click();
            } else if (c == QStringLiteral("Enter")) {
                // 13 is Enter and 27 is Esc.
                f->KeyPress(13);
            } else if (c == QStringLiteral("Esc")) {
                f->KeyPress(27);
            } else {
                f->CloseBox();
            }
            EXPECT_FALSE(f->IsLoaded());
        }
        // ACEPTAR is the one default and cancel button.
        f->Load();
        // Enter and Esc both close the screen because one button serves as both default and
        // cancel.
        EXPECT_EQ(f->DefaultButton(), f->CancelButton());
        ASSERT_NE(f->DefaultButton(), nullptr);
        EXPECT_EQ(f->DefaultButton()->Caption, QStringLiteral("ACEPTAR"));
        f->Unload();
    }
}

// Each click moves a tile to the same letter of the next word in a six-word cycle, so five rounds
// of clicks spell each word in turn and the sixth brings back TILUK.
TEST_F(AyudaTest, TheTilesStepThroughTheSixWordsAndRoundAgain) {
    acerca().Load();
    EXPECT_EQ(fila(), QStringLiteral("TILUK"));
    const QString palabras[] = {"MODOS", "JUEGO", "NIVEL", "PLENO", "EXTRA", "TILUK"};
    for (const QString& palabra : palabras) {
        for (plataforma::Label* l : {&acerca().Label9, &acerca().Label10, &acerca().Label11,
                                     &acerca().Label12, &acerca().Label13}) {
            l->Click();
        }
        EXPECT_EQ(fila(), palabra);
    }
    // Each tile steps on its own.
    pulsar(acerca().Label11, 2);
    pulsar(acerca().Label13, 5);
    EXPECT_EQ(fila(), QStringLiteral("TIEUA"));
    EXPECT_EQ(contadores(), (std::array<int, 5>{1, 1, 3, 1, 6}));
    pulsar(acerca().Label13, 1);
    EXPECT_EQ(fila(), QStringLiteral("TIEUK"));

    // Every opening starts from TILUK again.
    acerca().Unload();
    acerca().Load();
    EXPECT_EQ(fila(), QStringLiteral("TILUK"));
    EXPECT_EQ(contadores(), (std::array<int, 5>{1, 1, 1, 1, 1}));
}

TEST_F(AyudaTest, EveryTileClickPlaysTheKeyClickWithSoundOnOrOff) {
    acerca().Load();
    s.sonido.órdenes.clear();
    acerca().Label9.Click();
    EXPECT_EQ(s.sonido.órdenes,
              (QStringList{"sonTeclado Open Teclado.wav", "sonTeclado Play", "sonTeclado Prev"}));
    // Turning the sound off does not silence the tiles.
    t().mnuSonido_Click();
    ASSERT_EQ(t().Sonido, 1);
    s.sonido.órdenes.clear();
    pulsar(acerca().Label10, 3);
    pulsar(acerca().Label13, 4);
    // Seven clicks with three orders each make 21 orders in total.
    EXPECT_EQ(clics(), 7);
    EXPECT_EQ(s.sonido.órdenes.size(), 21);
}

TEST_F(AyudaTest, BothLinksOpenTheDictionaryAndTheGameGoesOn) {
    EXPECT_EQ(juego::DireccionWeb, QStringLiteral("https://dle.rae.es/"));
    EXPECT_EQ(t().cmdDravolinta.Caption, juego::DireccionWeb);
    nuevo();
    ASSERT_TRUE(t().tmrTiempo.Enabled);
    const QString palabra = t().Palabra;

    s.reloj.avanzar(2000);
    t().cmdDravolinta.Click();
    // The script runs while the about screen is open as a modal screen, so the clock is advanced
    // with that screen still showing.
    s.modal.guiones[QStringLiteral("frmAcerca")] = [this](plataforma::Form&) {
        EXPECT_EQ(acerca().picPubli1.ToolTipText, QStringLiteral("Enlace a https://dle.rae.es/"));
        acerca().picPubli1.Click();
        EXPECT_TRUE(acerca().IsLoaded());  // the about screen stays open
        s.reloj.avanzar(2000);
    };
    t().mnuAcerca.Activate();
    EXPECT_EQ(s.web.direcciones, (QStringList{juego::DireccionWeb, juego::DireccionWeb}));

    // The word clock counted on through both, and the word is the same.
    s.reloj.avanzar(1000);
    EXPECT_TRUE(t().tmrTiempo.Enabled);
    // The clock ran 2000 ms before the link, 2000 ms inside the about screen and 1000 ms after it,
    // for five seconds in all.
    EXPECT_EQ(t().lblTiempo.Caption, QStringLiteral("00:00:05"));
    EXPECT_EQ(t().Palabra, palabra);
    EXPECT_FALSE(t().fSinPartida);
}

TEST_F(AyudaTest, TheRulesPageKeepsItsBlanksAndDrawsEachHeadingOverItsText) {
    normas().Load();
    // Heading, then the text whose first line it covers, with the blanks left for it.
    const struct {
        // Each entry gives a heading's label number, the number of its text label, the count of
        // leading blanks in that text, and how the text begins.
        int encabezado, texto, blancos;
        const char* comienzo;
    } pares[] = {{3, 2, 34, "Este programa"},  {5, 6, 38, "Dispone de 6"},
                 {7, 8, 38, "Dispone de 6"},   {9, 10, 22, "Dispone de 3"},
                 {11, 12, 14, "Dispone de 3"}, {13, 14, 38, "Dispone de 3"}};
    const auto& controles = normas().Controls;
    auto lugar = [&](const plataforma::Control& c) {
        // A control's position in the form's list. A later position means it is drawn in front.
        return std::find(controles.begin(), controles.end(), &c) - controles.begin();
    };
    for (const auto& par : pares) {
        SCOPED_TRACE(par.texto);
        const auto& encabezado = normas().Etiqueta(par.encabezado);
        const auto& texto = normas().Etiqueta(par.texto);
        const QString blancos(par.blancos, QLatin1Char(' '));
        EXPECT_TRUE(texto.Caption->startsWith(blancos + QString::fromLatin1(par.comienzo)));
        EXPECT_TRUE(encabezado.Font->Bold);
        EXPECT_FALSE(texto.Font->Bold);
        EXPECT_EQ(encabezado.Left, texto.Left);
        // The heading may sit up to 30 twips above or below its text.
        EXPECT_LE(std::abs(encabezado.Top - texto.Top), 30);
        EXPECT_GT(lugar(encabezado), lugar(texto)) << "the heading must lie in front";
    }
    EXPECT_TRUE(normas().Label12.Caption->contains(QStringLiteral("niveles de  10 palabras")));
    EXPECT_TRUE(normas().Label16.Caption->contains(QStringLiteral("3 minutos o    4 minutos.")));
    // Every label carries a text; the headings read white on dark blue.
    for (int n = 1; n <= 26; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(normas().Etiqueta(n).Caption->trimmed().isEmpty());
        EXPECT_EQ(normas().Etiqueta(n).Name, QStringLiteral("Label%1").arg(n));
    }
    for (int n : {3, 4, 15, 17, 19, 21, 24, 26}) {
        EXPECT_EQ(normas().Etiqueta(n).ForeColor, plataforma::colores::Blanco);
        EXPECT_EQ(normas().Etiqueta(n).BackColor, 0x0000C0U);
    }
    EXPECT_EQ(normas().Caption, QStringLiteral("Normas del juego"));
    EXPECT_EQ(normas().Left, -1);  // centred on the screen
}

TEST_F(AyudaTest, TheAboutScreenShowsItsPicturesTilesAndAdvert) {
    acerca().Load();
    EXPECT_EQ(acerca().Caption, QStringLiteral("Acerca del Juego de Tiluk"));
    EXPECT_EQ(acerca().ClientWidth, 4575);
    EXPECT_EQ(acerca().ClientHeight, 8100);
    // The eight pictures form two columns of four: the first four at left 180 and the rest at
    // 3780. (i - 1) % 4 picks the row height.
    const int alturas[] = {180, 1350, 3540, 4710};
    for (int i = 1; i <= 8; ++i) {
        SCOPED_TRACE(i);
        const auto& pic = acerca().picAcerca[i];
        EXPECT_TRUE(pic.Visible);
        EXPECT_FALSE(pic.Picture->empty());
        EXPECT_EQ(pic.Left, i <= 4 ? 180 : 3780);
        EXPECT_EQ(pic.Top, alturas[(i - 1) % 4]);
        EXPECT_EQ(pic.Width, 615);
        EXPECT_EQ(pic.Height, 960);
    }
    // Each tile sits on its green frame, in front of it.
    const plataforma::Label* fichas[] = {&acerca().Label9, &acerca().Label10, &acerca().Label11,
                                         &acerca().Label12, &acerca().Label13};
    const plataforma::Shape* marcos[] = {&acerca().Shape1, &acerca().Shape2, &acerca().Shape3,
                                         &acerca().Shape4, &acerca().Shape5};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // Tiles are 720 twips apart, each 90 twips to the right of its frame. The first tile is
        // wider than the other four.
        EXPECT_EQ(fichas[i]->Left, 630 + 720 * i);
        EXPECT_EQ(fichas[i]->Width, i == 0 ? 465 : 435);
        EXPECT_EQ(marcos[i]->Left, 540 + 720 * i);
        EXPECT_GE(fichas[i]->Left, marcos[i]->Left);
        EXPECT_LE(fichas[i]->Left + fichas[i]->Width, marcos[i]->Left + marcos[i]->Width);
        EXPECT_EQ(fichas[i]->Font->Name, QStringLiteral("Courier New"));
    }
    EXPECT_FALSE(acerca().picPubli1.Picture->empty());
    EXPECT_TRUE(acerca().Label14.Caption->contains(QStringLiteral("diccionario")));
    for (const plataforma::Label* l : {&acerca().Label1, &acerca().Label2, &acerca().Label3,
                                       &acerca().Label4, &acerca().Label5, &acerca().Label6}) {
        EXPECT_FALSE(l->Caption->isEmpty()) << l->Name.toStdString();
    }
}

}  // namespace
