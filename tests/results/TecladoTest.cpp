// Every screen of saved games played by keys alone: Tab and Shift+Tab move the focus, Enter
// and Space press the focused button, Enter and Esc the default and cancel buttons while no
// button has the focus.

#include <QFile>
#include <vector>

#include "tests/results/Guardadas.h"
#include "tests/results/Teclas.h"

namespace {

using namespace prueba;
using plataforma::Form;

// Keys played on a dialog, and whether they save (or resume) the game.
struct Caso {
    const char* nombre;
    std::vector<Tecla> teclas;
    bool hecho;
};

class TecladoTest : public prueba::Guardadas {
  protected:
    // No saved game, a fresh program, and a game at word 5.
    void deNuevo() {
        QFile::remove(registros::kGuardar);
        escribir(registros::kUltimo, registros::FormaContador(0));
        reiniciar();
        enPalabra5();
    }
    // Runs `teclas` on the screen `nombre` when it opens; the screen must close by them.
    void guion(const char* nombre, std::vector<Tecla> teclas, QString* foco = nullptr) {
        s.modal.guiones[QString::fromUtf8(nombre)] = [teclas, foco](Form& f) {
            if (foco != nullptr && f.ActiveControl != nullptr) *foco = f.ActiveControl->Name;
            Pulsar(f, teclas);
            EXPECT_FALSE(f.IsLoaded()) << "the keys left the window open";
        };
    }
    bool guardada() const { return QFile::exists(registros::kGuardar); }
};

TEST_F(TecladoTest, TheSaveDialogPressesTheButtonThatHasTheFocus) {
    const Caso casos[] = {
        {"Enter in a box: GUARDAR, the default",
         {Escribe("clave"), kTab, Escribe("clave"), kEnter},
         true},
        {"Tab to GUARDAR, Space", {Escribe("clave"), kTab, Escribe("clave"), kTab, kEspacio}, true},
        {"Tab to CANCELAR, Enter",
         {Escribe("clave"), kTab, Escribe("clave"), kTab, kTab, kEnter},
         false},
        {"Shift+Tab back round to CANCELAR, Space",
         {Escribe("clave"), kTab, Escribe("clave"), kAtrás, kAtrás, kEspacio},
         false},
        {"Esc from GUARDAR", {Escribe("clave"), kTab, Escribe("clave"), kTab, kEsc}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        deNuevo();
        QString foco;
        guion("frmGuardar", c.teclas, &foco);
        t().mnuGuardar.Activate();
        EXPECT_EQ(foco, QStringLiteral("txtContraseña"));
        EXPECT_EQ(guardada(), c.hecho);
        EXPECT_EQ(t().fSinPartida, c.hecho);  // a cancel leaves the game going
    }
}

TEST_F(TecladoTest, TheResumeDialogResumesOrCancelsByKeys) {
    const Caso casos[] = {
        {"Enter in the password box", {Escribe("clave"), kEnter}, true},
        {"Tab to REANUDAR, Space", {Escribe("clave"), kTab, kEspacio}, true},
        {"Tab to CANCELAR, Enter", {Escribe("clave"), kTab, kTab, kEnter}, false},
        {"round to the list and on to the password box",
         {kTab, kTab, kTab, kTab, Escribe("clave"), kEnter},
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        deNuevo();
        guardar();
        ASSERT_TRUE(t().mnuReanudar.Enabled);
        QString foco;
        guion("frmReanudar", c.teclas, &foco);
        t().mnuReanudar.Activate();
        EXPECT_EQ(foco, QStringLiteral("txtContraseña"));
        // A resumed game leaves the file of saved games.
        EXPECT_EQ(registros::LeerContador(registros::kUltimo), c.hecho ? 0 : 1);
        EXPECT_EQ(t().fSinPartida, !c.hecho);
    }
}

}  // namespace
