// The diploma as a player sees it, curtains closed and opened, for a plural name as long as the
// name box takes, against pictures looked at and kept (see ScreenPicturesTest.cpp).

#include <gtest/gtest.h>

#include "ReferencePicture.h"
#include "ScreenPictures.h"

namespace {

class DiplomaPicturesTest : public vistatest::ScreenPictures {
  protected:
    DiplomaPicturesTest() {
        t().Nombre = QStringLiteral("MARÍA Y MANUEL");
        t().plural = true;
        t().Modo = 2;
        t().puntos = 412;
        t().plenos = 17;
        t().Sonido = 1;
        p.frmFecha.FechaCua = QStringLiteral("14-12-2026");
        p.frmDiploma.Load();
    }
};

TEST_F(DiplomaPicturesTest, Closed) {
    EXPECT_TRUE(
        vistatest::MatchesReference(modalPicture(p.frmDiploma), QStringLiteral("diploma-cerrado")));
}

TEST_F(DiplomaPicturesTest, Open) {
    for (int i = 0; i < 87; ++i) p.frmDiploma.KeyDown(37, 0);
    EXPECT_TRUE(
        vistatest::MatchesReference(modalPicture(p.frmDiploma), QStringLiteral("diploma-abierto")));
}

}  // namespace
