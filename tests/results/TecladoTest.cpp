// Every screen of saved games and results played by keys alone: Tab and Shift+Tab move the
// focus, Enter and Space press the focused button, Enter and Esc the default and cancel
// buttons while no button has the focus.

#include <QFile>
#include <QStringList>
#include <vector>

#include "tests/results/Guardadas.h"
#include "tests/results/Resultados.h"

namespace {

using plataforma::Form;

// A key, or a text typed where the focus is.
struct Tecla {
    enum Tipo { Tab, AtrásTab, Enter, Espacio, Esc, Texto } tipo;
    const char* texto = "";
};
const Tecla kTab{Tecla::Tab};
const Tecla kAtrás{Tecla::AtrásTab};
const Tecla kEnter{Tecla::Enter};
const Tecla kEspacio{Tecla::Espacio};
const Tecla kEsc{Tecla::Esc};
Tecla Escribe(const char* texto) {
    return {Tecla::Texto, texto};
}

void Pulsar(Form& f, const std::vector<Tecla>& teclas) {
    for (const Tecla& k : teclas) {
        ASSERT_TRUE(f.IsLoaded()) << "the window closed before its last key";
        switch (k.tipo) {
            case Tecla::Tab:
                f.Tab();
                break;
            case Tecla::AtrásTab:
                f.Tab(true);
                break;
            case Tecla::Enter:
                f.KeyPress(13);
                break;
            case Tecla::Espacio:
                f.KeyPress(32);
                break;
            case Tecla::Esc:
                f.KeyPress(27);
                break;
            case Tecla::Texto:
                for (QChar c : QString::fromUtf8(k.texto))
                    f.KeyPress(static_cast<std::int16_t>(plataforma::CodigoAnsi(c)));
                break;
        }
    }
}

class TecladoTest : public prueba::Guardadas {
  protected:
    // A game of mode 1 at word 5, which the menu lets the player save.
    void enJuego() {
        nuevo(QStringLiteral("Ana"));
        t().NúmPalabra = 4;
        sortear({22});
        t().SiguientePalabra();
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
    struct Caso {
        const char* nombre;
        std::vector<Tecla> teclas;
        bool guarda;
    };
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
        QFile::remove(registros::kGuardar);
        escribir(registros::kUltimo, registros::FormaContador(0));
        reiniciar();
        enJuego();
        QString foco;
        guion("frmGuardar", c.teclas, &foco);
        t().mnuGuardar.Activate();
        EXPECT_EQ(foco, QStringLiteral("txtContraseña"));
        EXPECT_EQ(guardada(), c.guarda);
        EXPECT_EQ(t().fSinPartida, c.guarda);  // a cancel leaves the game going
    }
}

TEST_F(TecladoTest, TheResumeDialogResumesOrCancelsByKeys) {
    struct Caso {
        const char* nombre;
        std::vector<Tecla> teclas;
        bool reanuda;
    };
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
        QFile::remove(registros::kGuardar);
        escribir(registros::kUltimo, registros::FormaContador(0));
        reiniciar();
        enJuego();
        guardar();
        ASSERT_TRUE(t().mnuReanudar.Enabled);
        QString foco;
        guion("frmReanudar", c.teclas, &foco);
        t().mnuReanudar.Activate();
        EXPECT_EQ(foco, QStringLiteral("txtContraseña"));
        // A resumed game leaves the file of saved games.
        EXPECT_EQ(registros::LeerContador(registros::kUltimo), c.reanuda ? 0 : 1);
        EXPECT_EQ(t().fSinPartida, !c.reanuda);
    }
}

class TecladoResultadosTest : public prueba::Resultados {};

TEST_F(TecladoResultadosTest, TheBoardsAndTheListStartOnAceptarAndReachEveryButton) {
    struct Caso {
        const char* nombre;
        std::vector<Tecla> teclas;
        int impresos;
        bool restablecido;
    };
    const Caso casosCuadro[] = {
        {"Enter: ACEPTAR", {kEnter}, 0, false},
        {"Space: ACEPTAR", {kEspacio}, 0, false},
        {"Tab to RESTABLECER, Space", {kTab, kEspacio}, 0, true},
        {"Tab twice to IMPRIMIR, Enter", {kTab, kTab, kEnter}, 1, false},
        {"Shift+Tab to IMPRIMIR, Space", {kAtrás, kEspacio}, 1, false},
        {"Esc from RESTABLECER", {kTab, kEsc}, 0, false},
    };
    QList<int> puntos;
    for (int k = 0; k < 10; ++k) puntos << 300 - 10 * k;
    auto& cuadro = p->frmCuadro;
    for (const Caso& c : casosCuadro) {
        SCOPED_TRACE(c.nombre);
        tablero(QStringLiteral("IyC.rnd"), QStringLiteral("UltIyC.dat"), puntos);
        s.impresora.impresos.clear();
        s.modal.guiones[QStringLiteral("frmCuadro")] = [&](Form& f) {
            EXPECT_EQ(f.ActiveControl, &cuadro.cmdAceptar);
            EXPECT_TRUE(cuadro.cmdRestablecer.Visible);
            Pulsar(f, c.teclas);
            EXPECT_FALSE(f.IsLoaded());
        };
        t().mnuInglésCasteHonor.Activate();
        EXPECT_EQ(s.impresora.impresos.size(), c.impresos);
        EXPECT_EQ(cuenta(QStringLiteral("UltIyC.dat")), c.restablecido ? 0 : 10);
    }

    const Caso casosLista[] = {
        {"Enter: ACEPTAR", {kEnter}, 0, false},
        {"Tab to IMPRIMIR, Space", {kTab, kEspacio}, 1, false},
        {"Shift+Tab to IMPRIMIR, Enter", {kAtrás, kEnter}, 1, false},
        {"Tab round to ACEPTAR, Space", {kTab, kTab, kEspacio}, 0, false},
    };
    escribir(QStringLiteral("Part.rnd"),
             prueba::Ultima(QStringLiteral("FINAL"), QStringLiteral("Ana")));
    escribir(QStringLiteral("UltPart.dat"), registros::FormaContador(1));
    auto& últimas = p->frmÚltimas;
    for (const Caso& c : casosLista) {
        SCOPED_TRACE(c.nombre);
        s.impresora.impresos.clear();
        s.modal.guiones[QStringLiteral("frmÚltimas")] = [&](Form& f) {
            EXPECT_EQ(f.ActiveControl, &últimas.cmdAceptar);
            Pulsar(f, c.teclas);
            EXPECT_FALSE(f.IsLoaded());
        };
        t().mnuÚltimas.Activate();
        EXPECT_EQ(s.impresora.impresos.size(), c.impresos);
    }
}

TEST_F(TecladoResultadosTest, TheDiplomaOpensOnAceptarSoLettersAreQuietAndSpaceCloses) {
    auto& d = p->frmDiploma;
    d.Load();
    EXPECT_EQ(d.ActiveControl, &d.cmdAceptar);
    const int pitidos = s.dialogos.pitidos;
    Pulsar(d, {Escribe("hola")});
    EXPECT_EQ(s.dialogos.pitidos, pitidos);
    Pulsar(d, {kEspacio});
    EXPECT_FALSE(d.IsLoaded());

    // IMPRIMIR by keys: Shift+Tab from ACEPTAR, then Enter three times; the third print closes.
    d.Load();
    Pulsar(d, {kAtrás});
    EXPECT_EQ(d.ActiveControl, &d.cmdImprimir);
    Pulsar(d, {kEnter, kEnter});
    EXPECT_EQ(d.Impresiones, 2);
    Pulsar(d, {kEspacio});
    EXPECT_FALSE(d.IsLoaded());

    // Tab goes round every box of the diploma and comes back to ACEPTAR.
    d.Load();
    QStringList vistos;
    do {
        d.Tab();
        vistos << d.ActiveControl->Name;
    } while (d.ActiveControl != &d.cmdAceptar && vistos.size() < 20);
    EXPECT_EQ(vistos.join(QLatin1Char(' ')),
              QStringLiteral("Text5 Text4 Text3 Text2 Text1 Text6 cmdImprimir cmdAceptar"));
    d.Unload();
}

}  // namespace
