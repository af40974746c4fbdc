// The diploma: its curtains, its texts and pictures, its sound and its three prints.

#include "tests/results/Resultados.h"

namespace {

// Standard Windows key codes for the Left and Right arrows. Below, 13, 27 and 65 are Enter, Esc
// and A.
constexpr std::int16_t kIzquierda = 37;
constexpr std::int16_t kDerecha = 39;

class DiplomaTest : public prueba::Resultados {
  protected:
    resultados::frmDiploma& d() { return p->frmDiploma; }
    void abrir() {
        // The sound orders from loading are cleared, so each test sees only the ones that come
        // after opening.
        d().Load();
        s.sonido.órdenes.clear();
    }
    void flechas(std::int16_t tecla, int veces) {
        for (int i = 0; i < veces; ++i) d().KeyDown(tecla, 0);
    }
    // Left and width of the two curtains.
    std::array<int, 4> cortinas() {
        return {d().Picture2.Left, d().Picture2.Width, d().Picture3.Left, d().Picture3.Width};
    }
};

TEST_F(DiplomaTest, TheArrowKeysDrawTheCurtainsApartUntilTheyAreOpen) {
    struct Caso {
        const char* nombre;
        int izquierdas, derechas;
        std::array<int, 4> cortinas;
        bool pista;
    };
    // Each Left arrow narrows both curtains by 60 and moves the right one 60 further right. A
    // Right arrow on closed curtains widens only the left one by 60. After 86 Left arrows each
    // curtain is 5400 - 86 × 60 = 240 wide, and the 87th leaves 180, the open state.
    const Caso casos[] = {
        {"closed", 0, 0, {420, 5400, 5830, 5400}, true},
        {"first Left arrow", 1, 0, {420, 5340, 5890, 5340}, false},
        {"Right arrow when closed", 0, 1, {420, 5460, 5830, 5400}, false},
        {"Left then Right", 1, 1, {420, 5400, 5830, 5400}, false},
        {"86 Left arrows", 86, 0, {420, 240, 10990, 240}, false},
        {"87 Left arrows: open", 87, 0, {420, 180, 11050, 180}, false},
        {"no key moves them once open", 87, 5, {420, 180, 11050, 180}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        abrir();
        flechas(kIzquierda, c.izquierdas);
        flechas(kDerecha, c.derechas);
        EXPECT_EQ(cortinas(), c.cortinas);
        EXPECT_EQ(d().Text6.Visible, c.pista);
        // KeyPreview stays on until the 87th Left arrow opens the curtains, and arrows after that
        // move nothing.
        EXPECT_EQ(d().KeyPreview, c.izquierdas < 87);
        d().Unload();
    }
    // Other keys change nothing, and do not hide the hint.
    abrir();
    d().KeyDown(65, 0);
    EXPECT_TRUE(d().Text6.Visible);
    EXPECT_EQ(cortinas(), (std::array<int, 4>{420, 5400, 5830, 5400}));
    // Once open, Enter and Esc still close the diploma.
    for (int tecla : {13, 27}) {
        abrir();
        flechas(kIzquierda, 87);
        d().KeyPress(static_cast<std::int16_t>(tecla));
        EXPECT_FALSE(d().IsLoaded());
    }
}

TEST_F(DiplomaTest, ItShowsTheGameTrimmedAndTheWordingOfOneOrOfSeveral) {
    struct Caso {
        const char* nombre;
        const char* mostrado;
        bool plural;
        std::int16_t modo;
        const char* modoTexto;
    };
    // The last case has mode 0, which names no mode, so the mode box is left empty.
    for (const Caso& c : {Caso{"  Ana   ", "Ana", false, 4, "Inglés"},
                          Caso{"Ana y Luis    ", "Ana y Luis", true, 5, "Castellano o inglés"},
                          Caso{"MARÍA Y MANUEL", "MARÍA Y MANUEL", true, 1, "Castellano e inglés"},
                          Caso{"Eva", "Eva", false, 0, ""}}) {
        SCOPED_TRACE(c.nombre);
        t().Nombre = QString::fromUtf8(c.nombre);
        t().plural = c.plural;
        t().Modo = c.modo;
        t().puntos = 450;
        t().plenos = 30;
        // The trailing blank of the date must not appear in Text5.
        p->frmFecha.FechaCua = QStringLiteral("5-1-2027 ");
        abrir();
        EXPECT_EQ(d().Text1.Text, QString::fromUtf8(c.mostrado));
        EXPECT_EQ(d().Text2.Text, QString::fromUtf8(c.modoTexto));
        EXPECT_EQ(d().Text3.Text, QStringLiteral("450"));
        EXPECT_EQ(d().Text4.Text, QStringLiteral("30"));
        EXPECT_EQ(d().Text5.Text, QStringLiteral("5-1-2027"));
        // picDiploma1 is shown for one player and picDiploma2 for several, following plural.
        EXPECT_EQ(d().picDiploma1.Visible, !c.plural);
        EXPECT_EQ(d().picDiploma2.Visible, c.plural);
        d().Unload();
    }
}

TEST_F(DiplomaTest, ItsFiveValueBoxesAreWhiteOnNavyAndReadOnly) {
    abrir();
    for (const plataforma::TextBox* caja :
         {&d().Text1, &d().Text2, &d().Text3, &d().Text4, &d().Text5}) {
        SCOPED_TRACE(caja->Name.toStdString());
        EXPECT_EQ(caja->BackColor, 0x000080);
        EXPECT_EQ(caja->ForeColor, 0xFFFFFF);
        EXPECT_TRUE(caja->Locked);
    }
}

TEST_F(DiplomaTest, ItsSoundPlaysUnlessSoundIsOffAndAlwaysStopsOnClosing) {
    for (int sonido : {0, 1}) {
        SCOPED_TRACE(sonido);
        t().Sonido = static_cast<std::int16_t>(sonido);
        s.sonido.órdenes.clear();
        d().Load();
        d().CloseBox();
        // A Sonido of 0 means sound on: loading opens and plays the clip and rewinds it. Closing
        // always pauses and rewinds, whatever the setting.
        const QStringList esperadas =
            sonido == 0 ? QStringList{"sonDiploma Open Diploma.wav", "sonDiploma Play",
                                      "sonDiploma Prev", "sonDiploma Pause", "sonDiploma Prev"}
                        : QStringList{"sonDiploma Pause", "sonDiploma Prev"};
        EXPECT_EQ(s.sonido.órdenes, esperadas);
    }
}

TEST_F(DiplomaTest, ThreePrintsMadeCloseItAndNothingElseCounts) {
    abrir();
    // With aceptar false the print dialog is refused, and with imprime false the printer cannot be
    // opened. Neither kind of attempt counts toward the three prints.
    s.impresora.aceptar = false;
    for (int i = 0; i < 3; ++i) d().cmdImprimir.Click();
    EXPECT_TRUE(d().IsLoaded());
    s.impresora.aceptar = true;
    s.impresora.imprime = false;  // the printer cannot be opened
    for (int i = 0; i < 3; ++i) d().cmdImprimir.Click();
    EXPECT_TRUE(d().IsLoaded());
    EXPECT_EQ(d().Impresiones, 0);
    s.impresora.imprime = true;
    d().cmdImprimir.Click();
    d().cmdImprimir.Click();
    EXPECT_TRUE(d().IsLoaded());
    d().cmdImprimir.Click();
    // Only the third print actually made closes the diploma, and the printer then holds exactly
    // three copies of it.
    EXPECT_FALSE(d().IsLoaded());
    EXPECT_EQ(s.impresora.impresos, (QStringList{"frmDiploma", "frmDiploma", "frmDiploma"}));
    // Each opening counts afresh.
    abrir();
    // Impresiones restarts at 0 on every Load, so prints from an earlier opening never carry over.
    EXPECT_EQ(d().Impresiones, 0);
}

}  // namespace
