// Two steps of a change fail, one after the other (the mark's sync, then its removal; a rename,
// then the undoing): what the player is told, made or not, is what the next start finds.

#include "records/Cambio.h"
#include "tests/harness/DiscoAveriado.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/records/Operaciones.h"

namespace {

using namespace prueba;

class DosFallosTest : public EnCarpeta, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DosFallosTest, WhatThePlayerIsToldIsWhatTheNextStartFinds) {
    const Operación& op = Operaciones()[GetParam()];
    const Recorrido r = Recorrer(op);
    ASSERT_GT(r.pasos, 0);
    // A failed step can add steps of its own (undoing): the second fault may fall there.
    for (int n = 1; n <= r.pasos; ++n) {
        for (int m = n + 1; m <= r.pasos + 4; ++m) {
            SCOPED_TRACE(testing::Message() << "steps " << n << " and " << m);
            Restaurar(r.antes);
            bool hecho = false;
            {
                DiscoAveriado disco({n, m});
                hecho = op.hacer();
            }
            registros::TerminarCambios(QStringLiteral("."));  // the next start
            EXPECT_EQ(Fotografiar(), hecho ? r.después : r.antes);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(CadaOperación, DosFallosTest,
                         ::testing::Range<std::size_t>(0, Operaciones().size()), NombreDeOperación);

}  // namespace
