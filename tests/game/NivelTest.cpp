/*
 * Checks the level screen frmNivel. It covers which of its end tiles are drawn large, the greeting
 * and paragraph for each mode and level, and the keys and close box that dismiss it. It also
 * checks that the text tables in juego::nivel hold as many levels as registros::Modos gives each
 * mode. abrir sets Modo and NúmNivel on the main window and loads the form afresh for them.
 * extremos sums up tiles 1 and 5 as one letter each.
 */
#include "tests/game/Partida.h"

#include "game/TextosNivel.h"
#include "records/Modos.h"

namespace {

using prueba::Partida;

class NivelTest : public Partida {
  protected:
    juego::frmNivel& f() { return p->frmNivel; }
    void abrir(int modo, int nivel) {
        t().Modo = static_cast<std::int16_t>(modo);
        t().NúmNivel = static_cast<std::int16_t>(nivel);
        // Unloading first makes Load lay the form out again for the new mode and level.
        if (f().IsLoaded()) f().Unload();
        f().Load();
    }
    // "G" for a large end tile, "p" for a shrunk one.
    QString extremos() {
        QString r;
        for (int i : {1, 5}) {
            const auto& ficha = f().Label3[i];
            // The two sizes are the large and shrunk end tiles of the level screen's layout; any
            // other mix gives "?" so a half-applied size fails.
            const bool grande = ficha.Top == 3810 && ficha.Height == 525 && ficha.Font->Size == 30;
            const bool pequeña = ficha.Top == 3930 && ficha.Height == 465 && ficha.Font->Size == 22;
            r += grande ? 'G' : pequeña ? 'p' : '?';
        }
        return r;
    }
};

TEST_F(NivelTest, TheEndTilesShowWhichEndLettersTheLevelGives) {
    const struct {
        int modo, nivel;
        const char* fichas;
    } casos[] = {{1, 1, "GG"}, {1, 2, "Gp"}, {1, 3, "pp"}, {1, 4, "GG"},
                 {1, 5, "Gp"}, {1, 6, "pp"}, {2, 2, "Gp"}, {3, 3, "pp"},
                 {4, 1, "GG"}, {5, 2, "Gp"}, {5, 4, "GG"}, {7, 3, "GG"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.modo) + "/" + std::to_string(c.nivel));
        abrir(c.modo, c.nivel);
        EXPECT_EQ(extremos(), QString::fromLatin1(c.fichas));
        // The middle tiles keep one top whatever the mode and level.
        for (int i = 2; i <= 4; ++i) EXPECT_EQ(f().Label3[i].Top, 3960);
    }
}

TEST_F(NivelTest, EachModeAndLevelHasItsOwnTexts) {
    abrir(1, 1);
    EXPECT_EQ(f().Caption, QStringLiteral("Nivel 1"));
    EXPECT_EQ(f().Label1.Caption, QStringLiteral("Nivel 1"));
    EXPECT_EQ(f().Label4.Caption, QStringLiteral(" ¡Hola, soy Tiluk!  ¿Cómo estás?"));
    abrir(2, 3);
    EXPECT_EQ(f().Label4.Caption, QStringLiteral(" You play very well.  Enjoy yourself!"));
    abrir(1, 6);
    EXPECT_EQ(f().Caption, QStringLiteral("Nivel 6"));
    EXPECT_TRUE(
        f().Label2.Caption->endsWith(QStringLiteral("If you really try, you will succeed.")));
    abrir(4, 3);
    EXPECT_EQ(f().Label4.Caption,
              QStringLiteral("A fine game, champion! There's a PRIZE for you."));
    QSet<QString> párrafos;
    // Six, six and three levels give 21 paragraphs in all, so 21 distinct ones means no two levels
    // share a paragraph.
    const int niveles[] = {6, 6, 3, 3, 3};
    for (int modo = 1; modo <= 5; ++modo) {
        for (int nivel = 1; nivel <= niveles[modo - 1]; ++nivel) {
            abrir(modo, nivel);
            párrafos.insert(f().Label2.Caption);
        }
    }
    EXPECT_EQ(párrafos.size(), 21);
    abrir(3, 4);  // a level the mode does not have: only the title
    EXPECT_EQ(f().Label1.Caption, QStringLiteral("Nivel 4"));
    EXPECT_TRUE(f().Label2.Caption->isEmpty());
    EXPECT_TRUE(f().Label4.Caption->isEmpty());
}

// Every greeting and paragraph of every mode's levels is shown whole, down to the mark that
// ends its last sentence.
TEST_F(NivelTest, EveryLevelTextEndsWithItsFinalMark) {
    const int niveles[] = {6, 6, 3, 3, 3};
    for (int modo = 1; modo <= 5; ++modo) {
        for (int nivel = 1; nivel <= niveles[modo - 1]; ++nivel) {
            SCOPED_TRACE(std::to_string(modo) + "/" + std::to_string(nivel));
            abrir(modo, nivel);
            for (const QString& texto :
                 {QString(f().Label4.Caption), QString(f().Label2.Caption)}) {
                // An assertion, so that an empty text stops the case before back() is called on
                // it.
                ASSERT_FALSE(texto.isEmpty());
                EXPECT_TRUE(QStringLiteral(".!?").contains(texto.back())) << texto.toStdString();
            }
        }
    }
}

TEST_F(NivelTest, EachModeHasTheTextsOfAsManyLevelsAsItsRowSays) {
    for (const registros::Modo& m : registros::Modos()) {
        SCOPED_TRACE(m.número);
        EXPECT_EQ(juego::nivel::DelModo(m.número).size(), static_cast<std::size_t>(m.niveles));
    }
    // Modes outside the table's range give no texts.
    EXPECT_TRUE(juego::nivel::DelModo(0).empty());
    EXPECT_TRUE(juego::nivel::DelModo(6).empty());
}

TEST_F(NivelTest, EnterEscAndTheCloseBoxCloseIt) {
    // 13 is Enter and 27 is Esc; each closes a freshly opened screen.
    for (std::int16_t tecla : std::initializer_list<std::int16_t>{13, 27}) {
        abrir(1, 1);
        f().KeyPress(tecla);
        EXPECT_FALSE(f().IsLoaded());
    }
    abrir(1, 1);
    f().CloseBox();
    EXPECT_FALSE(f().IsLoaded());
}

}  // namespace
