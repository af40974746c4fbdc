// The game's windows keep their size under a window manager: it offers them no way to maximise
// or resize them, and a request to maximise, as a taskbar or a title button sends it, changes
// nothing. (openbox still draws a maximise button beside its minimise button, to keep the
// buttons in their places; with the function withdrawn it does nothing.)

#include <gtest/gtest.h>

#include <xcb/xcb.h>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include <QtGui/qguiapplication_platform.h>

#include "records/Contadores.h"
#include "results/Programa.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/platform/view/ViewTestSupport.h"
#include "tests/platform/wm/PantallaConGestor.h"

namespace {

xcb_connection_t* Conexión() {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Átomo(const char* nombre) {
    xcb_connection_t* c = Conexión();
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(strlen(nombre)), nombre), nullptr);
    const xcb_atom_t a = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(r);
    return a;
}

// The atoms of a list property the window manager keeps on a window.
std::vector<xcb_atom_t> Átomos(xcb_window_t w, const char* propiedad) {
    xcb_connection_t* c = Conexión();
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, Átomo(propiedad), XCB_ATOM_ATOM, 0, 64), nullptr);
    std::vector<xcb_atom_t> átomos;
    if (r != nullptr) {
        const auto* datos = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        átomos.assign(datos, datos + xcb_get_property_value_length(r) / sizeof(xcb_atom_t));
    }
    free(r);
    return átomos;
}

bool Tiene(const std::vector<xcb_atom_t>& átomos, const char* nombre) {
    return std::find(átomos.begin(), átomos.end(), Átomo(nombre)) != átomos.end();
}

// Asks the window manager to maximise the window both ways, as a taskbar would.
void PedirMaximizar(xcb_window_t w) {
    xcb_connection_t* c = Conexión();
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = Átomo("_NET_WM_STATE");
    e.data.data32[0] = 1;  // add
    e.data.data32[1] = Átomo("_NET_WM_STATE_MAXIMIZED_VERT");
    e.data.data32[2] = Átomo("_NET_WM_STATE_MAXIMIZED_HORZ");
    e.data.data32[3] = 1;  // from an application
    xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_send_event(c, 0, pantalla->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

// The window, once the window manager has framed it, offers no maximise and no resize, and
// keeps its size when asked to maximise.
void EsFija(QWidget* ventana) {
    ASSERT_NE(ventana, nullptr);
    const auto w = static_cast<xcb_window_t>(ventana->winId());
    ASSERT_TRUE(QTest::qWaitFor(
        [w] { return Tiene(Átomos(w, "_NET_WM_ALLOWED_ACTIONS"), "_NET_WM_ACTION_CLOSE"); }, 10000))
        << "the window manager never framed " << ventana->objectName().toStdString();
    const std::vector<xcb_atom_t> acciones = Átomos(w, "_NET_WM_ALLOWED_ACTIONS");
    EXPECT_FALSE(Tiene(acciones, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
    EXPECT_FALSE(Tiene(acciones, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    EXPECT_FALSE(Tiene(acciones, "_NET_WM_ACTION_RESIZE"));
    const QSize tamaño = ventana->size();
    PedirMaximizar(w);
    QTest::qWait(500);
    EXPECT_EQ(ventana->size(), tamaño);
    EXPECT_FALSE(Tiene(Átomos(w, "_NET_WM_STATE"), "_NET_WM_STATE_MAXIMIZED_VERT"));
}

TEST(VentanaFijaTest, TheMainWindowAndADialogCannotBeMaximised) {
    prueba::PantallaConGestor pantalla;
    QString porQué;
    if (!pantalla.abrir(porQué)) GTEST_SKIP() << porQué.toStdString();
    qputenv("QT_QPA_PLATFORM", "xcb");
    prueba::CarpetaNueva folder;
    vistatest::QtServices s;
    Programa p(s.services);
    p.Iniciar();
    p.frmPresenta.Form_Click();
    EsFija(s.display.view(p.Tiluk));

    bool visto = false;
    QTimer::singleShot(0, [&] {
        EsFija(s.display.view(p.frmAcerca));
        visto = true;
        p.frmAcerca.Unload();
    });
    p.Tiluk.mnuAcerca.Activate();
    EXPECT_TRUE(visto);
}

}  // namespace
