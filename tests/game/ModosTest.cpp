/*
 * Checks the Modos, Tiempo and sound menu entries of the main window. When activated, each entry
 * sets the window's fields and caption and leaves exactly one entry of its menu checked. The
 * fixture installs the data folder and starts the program but does not click past the splash.
 * marcados lists the names of the checked entries, so one comparison against a one-name list
 * proves that a single entry carries the mark.
 */
#include "tests/harness/Banco.h"

namespace {

using juego::Tiluk;
using prueba::Banco;

class ModosTest : public Banco {
  protected:
    // Banco::SetUp runs first; installing then starting gives the program the data folder as the
    // first start leaves it.
    void SetUp() override {
        Banco::SetUp();
        instalar();
        iniciar();
    }
    // Names come back in the order given; a list that is empty or holds two names would fail the
    // one-name comparison.
    QStringList marcados(std::initializer_list<plataforma::MenuItem*> entradas) {
        QStringList r;
        for (auto* e : entradas) {
            if (e->Checked) r << e->Name;
        }
        return r;
    }
};

// Each row activates one mode entry from the same starting state and checks every field the mode
// owns.
TEST_F(ModosTest, EachModeSetsItsRowAndLeavesTheRest) {
    struct Fila {
        std::size_t menú;  // its entry in the Modos menu
        std::int16_t modo;
        bool inglésPrimero, alterno;
        std::int16_t primeraInglés, últimaCastellano;  // after mode 3 was chosen first
        bool tresNiveles;
        const char* nombre;
        int tapa1, tapa2;  // after both frames were moved to 111 and 222
        const char* entrada;
    };
    const Fila filas[] = {
        {0, 1, false, false, 16, 15, false, "Castellano e inglés", 510, 1980, "mnuCasteInglés"},
        {1, 2, true, false, 32, 40, false, "Inglés y castellano", 1470, 540, "mnuIngléscaste"},
        {2, 3, false, false, 32, 40, true, "Castellano", 990, 222, "mnuCastellano"},
        {3, 4, false, false, 1, 0, true, "Inglés", 111, 1230, "mnuInglés"},
        {4, 5, false, true, 32, 40, true, "Castellano o inglés", 510, 1980, "mnuCasteInglésAlter"},
    };
    auto& t = p->Tiluk;
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.nombre);
        // Mode 3 is chosen before every row, so the language bounds start from its values, and a
        // row expecting 32 and 40 matches what mode 3 leaves.
        t.ElegirModo(3);
        // Both frames are moved and shown so that each row can tell which frame the mode places
        // and confirm that both end hidden. Mode 4 leaves frame 1 at 111, and mode 3 leaves frame
        // 2 at 222.
        t.lblTapa1.Left = 111;
        t.lblTapa2.Left = 222;
        t.lblTapa1.Visible = t.lblTapa2.Visible = true;
        // A value no mode uses, so that the check below proves the mode overwrote it.
        t.ModoHonor = 9;
        t.EntradasModo[f.menú].Activate();
        EXPECT_EQ(t.Modo, f.modo);
        EXPECT_EQ(t.ModoHonor, f.modo);
        EXPECT_EQ(t.fInglésPrimero, f.inglésPrimero);
        EXPECT_EQ(t.fAlterno, f.alterno);
        EXPECT_EQ(t.PrimeraInglés, f.primeraInglés);
        EXPECT_EQ(t.ÚltimaCastellano, f.últimaCastellano);
        EXPECT_EQ(t.fTresNiveles, f.tresNiveles);
        EXPECT_EQ(t.lblModo.Caption, QString::fromUtf8(f.nombre));
        EXPECT_EQ(t.lblTapa1.Left, f.tapa1);
        EXPECT_EQ(t.lblTapa2.Left, f.tapa2);
        EXPECT_FALSE(t.lblTapa1.Visible);
        EXPECT_FALSE(t.lblTapa2.Visible);
        EXPECT_EQ(marcados({&t.EntradasModo[0], &t.EntradasModo[1], &t.EntradasModo[2],
                            &t.EntradasModo[3], &t.EntradasModo[4]}),
                  QStringList{QString::fromUtf8(f.entrada)});
        // 60 is the value the indefinite time entry sets, as the next test shows.
        EXPECT_EQ(t.Tiempo, 60);  // a mode leaves the time limit alone
    }
}

TEST_F(ModosTest, EachTimeLimitSetsItsMinutesTextAndCheckMark) {
    struct Fila {
        std::size_t menú;  // its entry in the Tiempo menu
        std::int16_t tiempo;
        const char* texto;
        const char* entrada;
    };
    // The indefinite entry is first in the menu and stores 60 rather than a minute count.
    const Fila filas[] = {
        {1, 1, "Tiempo: 1 minuto", "mnuUnMinuto"},
        {2, 2, "Tiempo: 2 minutos", "mnuDosMinutos"},
        {3, 3, "Tiempo: 3 minutos", "mnuTresMinutos"},
        {4, 4, "Tiempo: 4 minutos", "mnuCuatroMinutos"},
        {0, 60, "Tiempo indefinido", "mnuIndefinido"},
    };
    auto& t = p->Tiluk;
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.texto);
        t.EntradasTiempo[f.menú].Activate();
        EXPECT_EQ(t.Tiempo, f.tiempo);
        EXPECT_EQ(t.lblMensajeTiem.Caption, QString::fromUtf8(f.texto));
        EXPECT_EQ(marcados({&t.EntradasTiempo[0], &t.EntradasTiempo[1], &t.EntradasTiempo[2],
                            &t.EntradasTiempo[3], &t.EntradasTiempo[4]}),
                  QStringList{QString::fromUtf8(f.entrada)});
        // Mode 1 is the mode the program starts in.
        EXPECT_EQ(t.Modo, 1);  // a time limit leaves the mode alone
    }
}

TEST_F(ModosTest, TheSoundSwitchTurnsOffAndBackOn) {
    auto& t = p->Tiluk;
    // The first activation sets Sonido to 1 and clears the check; the second restores 0 and the
    // check.
    t.mnuSonido.Activate();
    EXPECT_EQ(t.Sonido, 1);
    EXPECT_FALSE(t.mnuSonido.Checked);
    t.mnuSonido.Activate();
    EXPECT_EQ(t.Sonido, 0);
    EXPECT_TRUE(t.mnuSonido.Checked);
    // Switching sound plays nothing.
    EXPECT_TRUE(s.sonido.órdenes.isEmpty());
}

TEST_F(ModosTest, MenuEntriesRunTheirHandlers) {
    auto& t = p->Tiluk;
    t.EntradasModo[3].Activate();
    t.EntradasTiempo[3].Activate();
    EXPECT_EQ(t.Modo, 4);
    EXPECT_EQ(t.Tiempo, 3);
}

}  // namespace
