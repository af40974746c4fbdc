#include "tests/game/Partida.h"
#include "tests/harness/DiscoAveriado.h"

namespace {

// Every operation that traps its failures, made to fail for real: the error label shows and
// the program will end; recording a finished game and loading a board or the list bring the
// label in front of the fallen Tiluk, the other roads leave it where it lies.
class ErrorArchivoTest : public prueba::Partida {};

TEST_F(ErrorArchivoTest, EveryTrappedFailureTakesTheOneRoad) {
    struct Caso {
        const char* nombre;
        std::function<void()> fallar;
        bool alFrente;
    };
    const Caso casos[] = {
        {"the probe at the splash",
         [this] {
             Banco::reiniciar();
             t().Picture1.ZOrder();
             prueba::DiscoAveriado disco(1);
             p->frmPresenta.Form_Click();
         },
         false},
        {"recording a finished game",
         [this] {
             prueba::DiscoAveriado disco(1);
             empezarEn(6, 22);
             fallar(7);
         },
         true},
        {"the write test at word 8",
         [this] {
             prueba::DiscoAveriado disco(1);
             empezarEn(8, 22);
         },
         false},
        {"saving a game",
         [this] {
             empezarEn(3, 22);
             prueba::DiscoAveriado disco(1);
             s.modal.guiones[QStringLiteral("frmGuardar")] = [](plataforma::Form& f) {
                 auto& d = static_cast<resultados::frmGuardar&>(f);
                 d.Type(d.txtContraseña, QStringLiteral("clave"));
                 d.Type(d.txtContrarep, QStringLiteral("clave"));
                 d.cmdGuardar.Click();
             };
             t().mnuGuardar.Activate();
         },
         false},
        {"loading a board",
         [this] {
             QFile::remove(QStringLiteral("UltCeI.dat"));
             t().EntradasCuadro[0].Activate();
         },
         true},
        {"loading the last games",
         [this] {
             QFile::remove(QStringLiteral("UltPart.dat"));
             t().mnuÚltimas.Activate();
         },
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        instalar();
        reiniciar();
        t().Picture1.ZOrder();  // something else in front, as after a fall
        ASSERT_FALSE(t().lblMensajeError.Visible);
        ASSERT_FALSE(t().fSalirError);
        c.fallar();
        EXPECT_TRUE(t().lblMensajeError.Visible);
        EXPECT_TRUE(t().fSalirError);
        EXPECT_EQ(t().Controls.back() == &t().lblMensajeError, c.alFrente);
    }
}

}  // namespace
