// The results' screens played by keys alone: the boards and the last games start on ACEPTAR and
// reach every button, the congratulations and the diploma open on ACEPTAR, and Tab passes
// their read-only boxes by.

#include <QStringList>
#include <functional>
#include <vector>

#include "tests/results/Resultados.h"
#include "tests/results/Teclas.h"

namespace {

using namespace prueba;
using plataforma::Form;

class TecladoResultadosTest : public prueba::Resultados {
  protected:
    // Opens the screen `pantalla` by its menu entry; when it shows, the focus must be on
    // `aceptar` (and `alAbrir` checks the rest), and `teclas` must close it. The prints are
    // counted afresh.
    void porTeclas(plataforma::MenuItem& entrada, const char* pantalla,
                   const plataforma::CommandButton& aceptar, const std::vector<Tecla>& teclas,
                   const std::function<void()>& alAbrir = {}) {
        s.impresora.impresos.clear();
        s.modal.guiones[QString::fromUtf8(pantalla)] = [&](Form& f) {
            EXPECT_EQ(f.ActiveControl, &aceptar);
            if (alAbrir) alAbrir();
            Pulsar(f, teclas);
            EXPECT_FALSE(f.IsLoaded());
        };
        entrada.Activate();
    }
    // Loads the screen: it opens with the focus on `aceptar`, and letters typed are quiet.
    void abreEnAceptar(Form& f, const plataforma::CommandButton& aceptar) {
        f.Load();
        EXPECT_EQ(f.ActiveControl, &aceptar);
        const int pitidos = s.dialogos.pitidos;
        Pulsar(f, {Escribe("hola")});
        EXPECT_EQ(s.dialogos.pitidos, pitidos);
    }
};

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
        porTeclas(t().EntradasCuadro[1], "frmCuadro", cuadro.cmdAceptar, c.teclas,
                  [&] { EXPECT_TRUE(cuadro.cmdRestablecer.Visible); });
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
    for (const Caso& c : casosLista) {
        SCOPED_TRACE(c.nombre);
        porTeclas(t().mnuÚltimas, "frmÚltimas", p->frmÚltimas.cmdAceptar, c.teclas);
        EXPECT_EQ(s.impresora.impresos.size(), c.impresos);
    }
}

TEST_F(TecladoResultadosTest, TheCongratulationsOpenOnAceptarSoLettersAreQuietAndSpaceCloses) {
    auto& f = p->frmFecha;
    abreEnAceptar(f, f.cmdAceptar);
    EXPECT_EQ(f.txtFecha.Text, QStringLiteral("14-12-2026"));
    // The date cannot be changed: Tab, either way, leaves the focus on ACEPTAR.
    for (const Tecla& tecla : {kTab, kAtrás}) {
        Pulsar(f, {tecla});
        EXPECT_EQ(f.ActiveControl, &f.cmdAceptar);
    }
    // Space presses ACEPTAR: the diploma and the board follow, then the screen is gone.
    Pulsar(f, {kEspacio});
    EXPECT_EQ(s.modal.abiertos, (QStringList{"frmDiploma", "frmCuadro"}));
    EXPECT_FALSE(f.IsLoaded());
}

TEST_F(TecladoResultadosTest, TheDiplomaOpensOnAceptarSoLettersAreQuietAndSpaceCloses) {
    auto& d = p->frmDiploma;
    abreEnAceptar(d, d.cmdAceptar);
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

    // Tab passes the read-only boxes by: from ACEPTAR, one Tab reaches IMPRIMIR, and Enter
    // prints there.
    d.Load();
    QStringList vistos;
    do {
        d.Tab();
        vistos << d.ActiveControl->Name;
    } while (d.ActiveControl != &d.cmdAceptar && vistos.size() < 20);
    EXPECT_EQ(vistos.join(QLatin1Char(' ')), QStringLiteral("cmdImprimir cmdAceptar"));
    s.impresora.impresos.clear();
    Pulsar(d, {kTab, kEnter});
    EXPECT_EQ(s.impresora.impresos.size(), 1);
    EXPECT_TRUE(d.IsLoaded());
    d.Unload();
}

}  // namespace
