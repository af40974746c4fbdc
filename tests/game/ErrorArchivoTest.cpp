#include "tests/game/Partida.h"

namespace {

using registros::OperaciónAtrapada;

class ErrorArchivoTest : public prueba::Partida {};

TEST_F(ErrorArchivoTest, EveryTrappedFailureTakesTheOneRoad) {
    struct Caso {
        OperaciónAtrapada op;
        bool alFrente;
    };
    const Caso casos[] = {
        {OperaciónAtrapada::GuardarÚltima, true}, {OperaciónAtrapada::ComprobarEscritura, false},
        {OperaciónAtrapada::EscribirVel, false},  {OperaciónAtrapada::GuardarPartida, false},
        {OperaciónAtrapada::CargarCuadro, true},  {OperaciónAtrapada::CargarÚltimas, true},
    };
    for (const Caso& c : casos) {
        t().lblMensajeError.Visible = false;
        t().fSalirError = false;
        t().Picture1.ZOrder();  // something else in front, as after a fall
        t().ErrorDeArchivo(c.op);
        EXPECT_TRUE(t().lblMensajeError.Visible);
        EXPECT_TRUE(t().fSalirError);
        EXPECT_EQ(t().Controls.back() == &t().lblMensajeError, c.alFrente);
    }
}

}  // namespace
