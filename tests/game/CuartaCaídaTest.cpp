// The fourth fall in a run of the program: Tiluk is angry and the game is over until it ends.

#include "tests/game/Partida.h"

namespace {

class CuartaCaídaTest : public prueba::Partida {};

TEST_F(CuartaCaídaTest, TheFourthFallLocksTheGameUntilTheProgramEnds) {
    for (int partida = 1; partida <= 4; ++partida) {
        SCOPED_TRACE(partida);
        ASSERT_TRUE(t().mnuNuevo.Enabled);
        nuevo(QStringLiteral("Ana y Luis"));
        resolver();
        fallar(7);
        EXPECT_EQ(t().Caídas, partida);
        EXPECT_TRUE(t().fSinPartida);
    }
    EXPECT_EQ(t().Label5.Caption,
              QStringLiteral("La clave es ") + t().PalabraPunto + t().Traducción +
                  QStringLiteral(" ¡Vaya, Tiluk se ha enfadado y ya no podéis jugar!"));
    for (auto* m :
         {&t().mnuNuevo, &t().mnuSonido, &t().mnuÚltimas, &t().mnuNormas, &t().mnuAcerca,
          &t().mnuCasteoInglésHonor, &t().mnuCasteInglés, &t().mnuIndefinido, &t().mnuGuardar}) {
        EXPECT_FALSE(m->Enabled) << m->Name.toStdString();
    }
    EXPECT_TRUE(t().mnuSalir.Enabled);
    EXPECT_FALSE(t().tmrTiempo.Enabled);
    const QString línea = t().Label5.Caption;
    teclear(QStringLiteral("A"));
    EXPECT_EQ(t().Label5.Caption, línea);
}

}  // namespace
