// A change that fails at any one step, then the next change of the same run, built from the
// files as the game builds it (the resume list read, the board scanned): it starts from what
// the player was told of the first change, made or not, and loses nothing of it.

#include "records/Cambio.h"
#include "tests/harness/DiscoAveriado.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/records/Operaciones.h"

namespace {

using namespace prueba;

class SegundoCambioTest : public EnCarpeta, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(SegundoCambioTest, TheNextChangeIsBuiltOnWhatThePlayerWasToldOfAFailedOne) {
    const Operación& op = Operaciones()[GetParam()];
    const Recorrido r = Recorrer(op);
    ASSERT_GT(r.pasos, 0);
    const Foto trasHecho = TrasSiguiente(op, r.después);
    const Foto trasFallido = TrasSiguiente(op, r.antes);
    for (int n = 1; n <= r.pasos; ++n) {
        SCOPED_TRACE(n);
        Restaurar(r.antes);
        bool hecho = false;
        {
            DiscoAveriado disco(n);
            hecho = op.hacer();
        }
        ASSERT_TRUE(op.siguiente());
        EXPECT_EQ(Fotografiar(), hecho ? trasHecho : trasFallido);
        registros::TerminarCambios(QStringLiteral("."));  // the next start
        EXPECT_EQ(Fotografiar(), hecho ? trasHecho : trasFallido);
    }
}

INSTANTIATE_TEST_SUITE_P(CadaOperación, SegundoCambioTest,
                         ::testing::Range<std::size_t>(0, Operaciones().size()), NombreDeOperación);

}  // namespace
