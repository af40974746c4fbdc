// A whole game won through the model: the congratulations, the diploma and the board with
// its new place, and the last-games list with the game as "FINAL".

#include "tests/results/Resultados.h"

namespace {

class PartidaGanadaTest : public prueba::Resultados {};

TEST_F(PartidaGanadaTest, AWonGameIsRankedCelebratedAndListed) {
    ponerDibujos();
    // Seeds the Castellano board with three scores; the 450 won below lands after the existing
    // 450, so row 3 holds Ana and the board reads 460 450 450 300.
    tablero(QStringLiteral("Cas.rnd"), QStringLiteral("UltCas.dat"), {460, 450, 300});
    t().ElegirModo(3);
    t().ElegirTiempo(2);
    QStringList visto;
    // Each script runs when its form opens modally and appends what it showed to visto, so the
    // expected list also checks the order frmFecha, frmDiploma, frmCuadro.
    s.modal.guiones[QStringLiteral("frmFecha")] = [&](plataforma::Form&) {
        visto << QStringLiteral("fecha ") + p->frmFecha.Label3.Caption;
        p->frmFecha.cmdAceptar.Click();
    };
    s.modal.guiones[QStringLiteral("frmDiploma")] = [&](plataforma::Form&) {
        auto& d = p->frmDiploma;
        visto << QStringList{d.Text1.Text, d.Text2.Text, d.Text3.Text, d.Text4.Text, d.Text5.Text}
                     .join('|');
    };
    s.modal.guiones[QStringLiteral("frmCuadro")] = [&](plataforma::Form&) {
        auto& c = p->frmCuadro;
        visto << QStringLiteral("board ") + columna(c.lblTiluks).join(' ') + ' ' +
                     c.lblNombre[3].Caption + ' ' + c.lblTiempo[3].Caption;
    };
    nuevo(QStringLiteral("Ana"));
    // Each of the 30 words is solved after two seconds on the clock, and the word counter must
    // match before each one.
    for (int palabra = 1; palabra <= 30; ++palabra) {
        ASSERT_EQ(t().NúmPalabra, palabra);
        s.reloj.avanzar(2000);
        resolver();
    }
    ASSERT_EQ(t().puntos, 450);
    EXPECT_EQ(visto, (QStringList{"fecha ¡Lo has conseguido!", "Ana|Castellano|450|30|14-12-2026",
                                  "board 460 450 450 300 Ana 2 minutos"}));
    EXPECT_EQ(t().ModoHonor, 3);
    // The three seeded last games plus this one.
    EXPECT_EQ(cuenta(QStringLiteral("UltCas.dat")), 4);

    t().mnuÚltimas.Activate();
    auto& u = p->frmÚltimas;
    // A single row, showing FINAL in place of a word number for the finished game.
    EXPECT_EQ(columna(u.lblPalabra), QStringList{"FINAL"});
    EXPECT_EQ(u.lblTiluks[1].Caption, QStringLiteral("450"));
    EXPECT_EQ(u.lblPlenos[1].Caption, QStringLiteral("30"));
    EXPECT_EQ(u.lblModo[1].Caption, QStringLiteral("Castellano"));
    EXPECT_EQ(u.lblTiempo[1].Caption, QStringLiteral("2 minutos"));
    EXPECT_EQ(u.lblNombre[1].Caption, QStringLiteral("Ana"));
    EXPECT_FALSE(t().fSalirError);
}

}  // namespace
