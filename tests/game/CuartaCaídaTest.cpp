// The fourth fall in a run of the program: Tiluk is angry and the game is over until it ends.

#include "tests/game/Partida.h"

namespace {

class CuartaCaídaTest : public prueba::Partida {};

// Four games lost on their second word, BOSS: the first three leave the menus to the player,
// the fourth locks the game; singular and plural players read their own line.
TEST_F(CuartaCaídaTest, TheFourthFallLocksTheGameUntilTheProgramEnds) {
    const struct {
        const char* nombre;
        const char* línea;
    } casos[] = {
        {"Ana", "La clave es BOSS. Jefe. ¡Vaya, Tiluk se ha enfadado y ya no puedes jugar!"},
        {"Ana y Luis", "La clave es BOSS. Jefe. ¡Vaya, Tiluk se ha enfadado y ya no podéis jugar!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        reiniciar();
        t().ElegirModo(4);
        std::vector<plataforma::MenuItem*> bloqueados = {
            &t().mnuNuevo,          &t().mnuSonido,         &t().mnuÚltimas,
            &t().mnuNormas,         &t().mnuAcerca,         &t().EntradasCuadro[0],
            &t().EntradasCuadro[1], &t().EntradasCuadro[2], &t().EntradasCuadro[3],
            &t().EntradasCuadro[4], &t().EntradasModo[0],   &t().EntradasTiempo[0],
            &t().EntradasTiempo[4]};
        for (int partida = 1; partida <= 4; ++partida) {
            SCOPED_TRACE(partida);
            for (auto* m : bloqueados) ASSERT_TRUE(m->Enabled) << m->Name.toStdString();
            sortear({7, 2});
            nuevo(QString::fromUtf8(c.nombre));
            resolver();
            ASSERT_EQ(t().PalabraPunto, QStringLiteral("BOSS."));
            fallar(7);
            EXPECT_EQ(t().Caídas, partida);
            EXPECT_TRUE(t().fSinPartida);
            if (partida < 4) s.reloj.avanzar(10000);
        }
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.línea));
        for (auto* m : bloqueados) EXPECT_FALSE(m->Enabled) << m->Name.toStdString();
        EXPECT_FALSE(t().mnuGuardar.Enabled);
        EXPECT_FALSE(t().mnuReanudar.Enabled);
        EXPECT_TRUE(t().mnuSalir.Enabled);
        EXPECT_FALSE(t().tmrTiempo.Enabled);
        // Through the anger and after it, Ctrl+N starts nothing and the line stays.
        s.reloj.avanzar(10000);
        s.modal.abiertos.clear();
        t().mnuNuevo.Activate();
        EXPECT_TRUE(s.modal.abiertos.isEmpty());
        EXPECT_TRUE(t().fSinPartida);
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.línea));
        for (auto* m : bloqueados) EXPECT_FALSE(m->Enabled) << m->Name.toStdString();
    }
}

TEST_F(CuartaCaídaTest, TheFourthFallSpeaksToOnePlayerInTheSingular) {
    for (int partida = 1; partida <= 4; ++partida) {
        nuevo(QStringLiteral("Ana"));
        fallar(7);
    }
    EXPECT_EQ(t().Label5.Caption,
              QStringLiteral("La clave es ") + t().PalabraPunto + t().Traducción +
                  QStringLiteral(" ¡Vaya, Tiluk se ha enfadado y ya no puedes jugar!"));
}

}  // namespace
