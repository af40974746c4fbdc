#include "tests/harness/Banco.h"

namespace {

using juego::Tiluk;
using prueba::Banco;

class ModosTest : public Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        instalar();
        iniciar();
    }
    QStringList marcados(std::initializer_list<plataforma::MenuItem*> entradas) {
        QStringList r;
        for (auto* e : entradas) {
            if (e->Checked) r << e->Name;
        }
        return r;
    }
};

TEST_F(ModosTest, EachModeSetsItsRowAndLeavesTheRest) {
    struct Fila {
        void (Tiluk::*handler)();
        std::int16_t modo;
        bool inglésPrimero, alterno;
        std::int16_t primeraInglés, últimaCastellano;  // after mode 3 was chosen first
        bool tresNiveles;
        const char* nombre;
        int tapa1, tapa2;  // after both frames were moved to 111 and 222
        const char* entrada;
    };
    const Fila filas[] = {
        {&Tiluk::mnuCasteInglés_Click, 1, false, false, 16, 15, false, "Castellano e inglés", 510,
         1980, "mnuCasteInglés"},
        {&Tiluk::mnuInglésCaste_Click, 2, true, false, 32, 40, false, "Inglés y castellano", 1470,
         540, "mnuIngléscaste"},
        {&Tiluk::mnuCastellano_Click, 3, false, false, 32, 40, true, "Castellano", 990, 222,
         "mnuCastellano"},
        {&Tiluk::mnuInglés_Click, 4, false, false, 1, 0, true, "Inglés", 111, 1230, "mnuInglés"},
        {&Tiluk::mnuCasteInglésAlter_Click, 5, false, true, 32, 40, true, "Castellano o inglés",
         510, 1980, "mnuCasteInglésAlter"},
    };
    auto& t = p->Tiluk;
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.nombre);
        t.mnuCastellano_Click();
        t.lblTapa1.Left = 111;
        t.lblTapa2.Left = 222;
        t.lblTapa1.Visible = t.lblTapa2.Visible = true;
        t.ModoHonor = 9;
        (t.*f.handler)();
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
        EXPECT_EQ(marcados({&t.mnuCasteInglés, &t.mnuIngléscaste, &t.mnuCastellano, &t.mnuInglés,
                            &t.mnuCasteInglésAlter}),
                  QStringList{QString::fromUtf8(f.entrada)});
        EXPECT_EQ(t.Tiempo, 60);  // a mode leaves the time limit alone
    }
}

TEST_F(ModosTest, EachTimeLimitSetsItsMinutesTextAndCheckMark) {
    struct Fila {
        void (Tiluk::*handler)();
        std::int16_t tiempo;
        const char* texto;
        const char* entrada;
    };
    const Fila filas[] = {
        {&Tiluk::mnuUnMinuto_Click, 1, "Tiempo: 1 minuto", "mnuUnMinuto"},
        {&Tiluk::mnuDosMinutos_Click, 2, "Tiempo: 2 minutos", "mnuDosMinutos"},
        {&Tiluk::mnuTresMinutos_Click, 3, "Tiempo: 3 minutos", "mnuTresMinutos"},
        {&Tiluk::mnuCuatroMinutos_Click, 4, "Tiempo: 4 minutos", "mnuCuatroMinutos"},
        {&Tiluk::mnuIndefinido_Click, 60, "Tiempo indefinido", "mnuIndefinido"},
    };
    auto& t = p->Tiluk;
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.texto);
        (t.*f.handler)();
        EXPECT_EQ(t.Tiempo, f.tiempo);
        EXPECT_EQ(t.lblMensajeTiem.Caption, QString::fromUtf8(f.texto));
        EXPECT_EQ(marcados({&t.mnuIndefinido, &t.mnuUnMinuto, &t.mnuDosMinutos, &t.mnuTresMinutos,
                            &t.mnuCuatroMinutos}),
                  QStringList{QString::fromUtf8(f.entrada)});
        EXPECT_EQ(t.Modo, 1);  // a time limit leaves the mode alone
    }
}

TEST_F(ModosTest, TheSoundSwitchTurnsOffAndBackOn) {
    auto& t = p->Tiluk;
    t.mnuSonido.Activate();
    EXPECT_EQ(t.Sonido, 1);
    EXPECT_FALSE(t.mnuSonido.Checked);
    t.mnuSonido.Activate();
    EXPECT_EQ(t.Sonido, 0);
    EXPECT_TRUE(t.mnuSonido.Checked);
    EXPECT_TRUE(s.sonido.órdenes.isEmpty());
}

TEST_F(ModosTest, MenuEntriesRunTheirHandlers) {
    auto& t = p->Tiluk;
    t.mnuInglés.Activate();
    t.mnuTresMinutos.Activate();
    EXPECT_EQ(t.Modo, 4);
    EXPECT_EQ(t.Tiempo, 3);
}

}  // namespace
