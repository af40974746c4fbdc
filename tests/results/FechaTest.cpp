// The congratulations screen: its opening, its blinking stars, and the order of its closing.

#include "tests/results/Resultados.h"

namespace {

// Fixture over the results harness: f() reaches the congratulations form, and ganado() stages a
// finished game for it to show.
class FechaTest : public prueba::Resultados {
  protected:
    resultados::frmFecha& f() { return p->frmFecha; }
    // Counts stars 1 to 18, since picEstrella is indexed from 1. A result of 18 means the whole
    // ring shows and 0 means none does.
    int estrellasVisibles() {
        int n = 0;
        for (int i = 1; i <= 18; ++i) n += f().picEstrella[i].Visible ? 1 : 0;
        return n;
    }
    // Stages a won game: the mode (3 unless given), time 60, 321 points, 9 full words and a name.
    // The closing test reads the 321 back from the honour board.
    void ganado(int modo = 3) {
        t().Modo = static_cast<std::int16_t>(modo);
        t().Tiempo = 60;
        t().puntos = 321;
        t().plenos = 9;
        t().Nombre = QStringLiteral("Ana");
    }
};

TEST_F(FechaTest, OpeningStopsTheMusicShowsTheDateAndCheers) {
    // Runs twice so that both captions of Label3 are checked: the singular one when plural is
    // false, the plural one otherwise.
    for (bool plural : {false, true}) {
        SCOPED_TRACE(plural);
        ganado();
        t().plural = plural;
        // Cleared so that the orders read next are only those Load issues: a Close for each of the
        // twelve music slots, then open, play and rewind of the cheer.
        s.sonido.órdenes.clear();
        f().Load();
        QStringList cerradas;
        for (int i = 1; i <= 12; ++i) cerradas << QStringLiteral("sonMusica(%1) Close").arg(i);
        EXPECT_EQ(s.sonido.órdenes.mid(0, 12), cerradas);
        EXPECT_EQ(s.sonido.órdenes.mid(12),
                  (QStringList{"sonConseguido Open Conseg.wav", "sonConseguido Play",
                               "sonConseguido Prev"}));
        EXPECT_EQ(f().txtFecha.Text, QStringLiteral("14-12-2026"));
        EXPECT_EQ(f().Label3.Caption, plural ? QStringLiteral("¡Lo habéis conseguido!")
                                             : QStringLiteral("¡Lo has conseguido!"));
        EXPECT_EQ(estrellasVisibles(), 18);
        // Unloaded inside the loop, so the next pass loads again with the other plural flag.
        f().Unload();
    }
}

TEST_F(FechaTest, TheStarsBlinkEvery300MillisecondsUntilTheScreenCloses) {
    ganado();
    f().Load();
    s.reloj.avanzar(300);  // the first ticks of both timers
    QList<int> vistas;
    for (int i = 0; i < 4; ++i) {
        // Each blink is sampled 1 ms before its 300 ms tick and again at the tick. The count holds
        // until the tick and flips there, so the pairs read 18,0 then 0,18.
        s.reloj.avanzar(299);
        vistas << estrellasVisibles();
        s.reloj.avanzar(1);
        vistas << estrellasVisibles();
        // After every tick exactly one of the two timers is enabled, so they hand the blink over
        // to each other.
        EXPECT_NE(f().tmrTimer1.Enabled, f().tmrTimer2.Enabled);
    }
    EXPECT_EQ(vistas, (QList<int>{18, 0, 0, 18, 18, 0, 0, 18}));
    // The diploma opens during Unload, so this script checks that both blink timers are already
    // stopped when the next screen shows.
    s.modal.guiones[QStringLiteral("frmDiploma")] = [&](plataforma::Form&) {
        EXPECT_FALSE(f().tmrTimer1.Enabled);
        EXPECT_FALSE(f().tmrTimer2.Enabled);
    };
    f().Unload();
}

TEST_F(FechaTest, EveryRoadOfClosingRanksThenShowsTheDiplomaThenTheBoard) {
    struct Camino {
        const char* nombre;
        std::function<void(resultados::frmFecha&)> cerrar;
    };
    const Camino caminos[] = {
        {"ACEPTAR", [](resultados::frmFecha& v) { v.cmdAceptar.Click(); }},
        {"Enter", [](resultados::frmFecha& v) { v.KeyPress(13); }},
        {"Esc", [](resultados::frmFecha& v) { v.KeyPress(27); }},
        {"close box", [](resultados::frmFecha& v) { v.CloseBox(); }},
    };
    for (const Camino& c : caminos) {
        SCOPED_TRACE(c.nombre);
        // A one-place board at 400 points, so the game's 321 ranks second and the count on disk
        // becomes 2, as the diploma script reads.
        tablero(QStringLiteral("Cas.rnd"), QStringLiteral("UltCas.dat"), {400});
        ganado(3);
        t().ModoHonor = 1;
        s.modal.abiertos.clear();
        QStringList visto;
        s.modal.guiones[QStringLiteral("frmFecha")] = [&](plataforma::Form&) {
            // Opened before midnight, closed after it: the date of the opening stands.
            s.reloj.cambiarHora(24 * 3600 * 1000);
            c.cerrar(f());
        };
        s.modal.guiones[QStringLiteral("frmDiploma")] = [&](plataforma::Form&) {
            // The ranking is on disk before the diploma shows, and the diploma has the date.
            visto << QStringLiteral("diploma %1 %2")
                         .arg(cuenta(QStringLiteral("UltCas.dat")))
                         .arg(p->frmDiploma.Text5.Text);
        };
        s.modal.guiones[QStringLiteral("frmCuadro")] = [&](plataforma::Form&) {
            visto << QStringLiteral("board %1 %2")
                         .arg(p->frmCuadro.Label2.Caption, p->frmCuadro.lblTiluks[2].Caption);
            // The diploma is unloaded before the board opens.
            EXPECT_FALSE(p->frmDiploma.IsLoaded());
        };
        f().ShowModal();
        EXPECT_EQ(s.modal.abiertos, (QStringList{"frmFecha", "frmDiploma", "frmCuadro"}));
        EXPECT_EQ(visto, (QStringList{"diploma 2 14-12-2026", "board Castellano 321"}));
        // ModoHonor is set to 1 beforehand and ends at 3, the mode played, so the board shows that
        // mode's title.
        EXPECT_EQ(t().ModoHonor, 3);
        EXPECT_EQ(f().FechaCua, QStringLiteral("14-12-2026"));
        EXPECT_FALSE(f().IsLoaded());
        // The clock is put back, so that each road opens on the same day.
        s.reloj.cambiarHora(-24 * 3600 * 1000);
    }
}

TEST_F(FechaTest, WithSoundOffNothingPlaysButTheMusicStillStopsAndTheSoundIsStopped) {
    ganado();
    // With Sonido at 1, no cheer is opened or played. The twelve music Closes are still sent, and
    // Unload pauses and rewinds the cheer.
    t().Sonido = 1;
    s.sonido.órdenes.clear();
    f().Load();
    f().Unload();
    QStringList esperadas;
    for (int i = 1; i <= 12; ++i) esperadas << QStringLiteral("sonMusica(%1) Close").arg(i);
    esperadas << QStringLiteral("sonConseguido Pause") << QStringLiteral("sonConseguido Prev");
    EXPECT_EQ(s.sonido.órdenes.mid(0, 14), esperadas);
    // No diploma sound is ordered anywhere in the run.
    EXPECT_FALSE(s.sonido.órdenes.join(' ').contains(QStringLiteral("Diploma.wav")));
}

}  // namespace
