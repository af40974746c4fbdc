/*
 * Checks how the name dialog opened by Nuevo settles the player's name. It covers the stored
 * Nombre, the caption, whether the name counts as plural, and the earlier name kept in anónimo.
 * Each case scripts the modal frmNombre through s.modal.guiones, so the dialog is filled and
 * closed inside the mnuNuevo activation.
 */
#include "tests/game/Partida.h"

namespace {

using prueba::Partida;

class NombreTest : public Partida {};

// Empty input falls back to the earlier name, or to "Anónimo" in a first game. Spaces are kept as
// typed but show an empty caption. The name is plural only when y, e or o stands alone between two
// words. Input is cut to the box's 14 characters, so "Maximiliano José" keeps "Maximiliano Jo".
TEST_F(NombreTest, TheNameIsSettledHoweverTheDialogCloses) {
    const struct {
        const char* anterior;  // the name of the game before; "" for the first game
        const char* tecleado;
        int cierre;  // 0 ACEPTAR, 1 Esc, 2 close box
        const char* nombre;
        const char* etiqueta;
        bool plural;
    } casos[] = {
        {"", "", 0, "Anónimo", "Anónimo", false},
        {"Ana y Luis", "", 0, "Ana y Luis", "Ana y Luis", true},
        {"", "Rocío", 1, "Rocío", "Rocío", false},
        {"", "Rocío", 2, "Rocío", "Rocío", false},
        {"", "Padre y madre", 0, "Padre y madre", "Padre y madre", true},
        {"", "PADRE Y MADRE", 0, "PADRE Y MADRE", "PADRE Y MADRE", true},
        {"", "Padre e hijo", 0, "Padre e hijo", "Padre e hijo", true},
        {"", "Hijo o hija", 0, "Hijo o hija", "Hijo o hija", true},
        {"", "Padre y", 0, "Padre y", "Padre y", false},
        {"", "y Padre", 0, "y Padre", "y Padre", false},
        // A name whose word only begins like a conjunction names one person.
        {"", "Ana Ortiz", 0, "Ana Ortiz", "Ana Ortiz", false},
        {"", "Luis Yuste", 0, "Luis Yuste", "Luis Yuste", false},
        {"", "Eva Esteban", 0, "Eva Esteban", "Eva Esteban", false},
        {"", "   ", 0, "   ", "", false},
        {"", "Maximiliano José", 0, "Maximiliano Jo", "Maximiliano Jo", false},
        {"", "Łukasz Żółw", 0, "ukasz ów", "ukasz ów",
         false},  // the data files cannot hold Ł, Ż, ł
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tecleado);
        // A fresh program per case, so anónimo reflects only the name set on the line below.
        reiniciar();
        t().Nombre = QString::fromUtf8(c.anterior);
        s.modal.guiones[QStringLiteral("frmNombre")] = [&](plataforma::Form& f) {
            auto& d = static_cast<juego::frmNombre&>(f);
            // The box opens empty even when an earlier name exists.
            EXPECT_TRUE(d.txtNombre.Text->isEmpty());
            d.Type(d.txtNombre, QString::fromUtf8(c.tecleado));
            if (c.cierre == 0) d.cmdAceptar.Click();
            if (c.cierre == 1) d.KeyPress(27, &d.txtNombre);
            if (c.cierre == 2) d.CloseBox();
        };
        t().mnuNuevo.Activate();
        EXPECT_EQ(t().Nombre, QString::fromUtf8(c.nombre));
        EXPECT_EQ(t().lblNombre.Caption, QString::fromUtf8(c.etiqueta));
        EXPECT_EQ(t().plural, c.plural);
        EXPECT_EQ(t().anónimo, QString::fromUtf8(c.anterior));
    }
}

TEST_F(NombreTest, TheFirstWordsClockRunsWhileTheNameIsTyped) {
    t().ElegirTiempo(1);
    s.modal.guiones[QStringLiteral("frmNombre")] = [&](plataforma::Form&) {
        // The clock advances while the dialog is open, inside the same Nuevo.
        s.reloj.avanzar(31 * 1000);
    };
    t().mnuNuevo.Activate();
    // Those 31 seconds already count toward the one-minute limit of the first word, which brings
    // up the hurry message.
    EXPECT_EQ(t().lblTiempo.Caption, QStringLiteral("00:00:31"));
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("¡Date prisa!"));
}

}  // namespace
