// The save and resume dialogs on the screen: where the focus starts, the tab order, the
// focus going back to the password box after a message, and the beep that comes before it.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "ViewTestSupport.h"
#include "records/Contadores.h"
#include "results/Programa.h"
#include "tests/harness/Memoria.h"

namespace {

using vistatest::QtServices;

class GuardadasViewTest : public ::testing::Test {
  protected:
    // The game started in the folder as the test has laid it, its main window on show.
    Programa& iniciar() {
        p_ = std::make_unique<Programa>(s.services);
        p_->Iniciar();
        p_->Tiluk.Show();
        return *p_;
    }
    // One saved game, Ana's, at word 5 with the password "clave".
    void unaGuardada() {
        QFile f(QStringLiteral("Guardar.rnd"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" 5  1 0 60 61  3  3Ana           1-2-2026   clave        22 0    ");
        f.close();
        ASSERT_TRUE(registros::EscribirContador(QStringLiteral("Ultimo.dat"), 1));
    }

    prueba::CarpetaNueva folder;
    QtServices s;

  private:
    std::unique_ptr<Programa> p_;
};

TEST_F(GuardadasViewTest, TheSaveDialogStartsInThePasswordAndTabsToItsRepeat) {
    Programa& p = iniciar();
    p.Tiluk.fSinPartida = false;  // a game in play, as the menu entry needs
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto& d = p.frmGuardar;
        plataforma::FormView& v = vistatest::ShownView(s.display, d);
        auto* fecha = qobject_cast<QLineEdit*>(v.widgetFor(d.txtFecha));
        auto* clave = qobject_cast<QLineEdit*>(v.widgetFor(d.txtContraseña));
        auto* repetida = qobject_cast<QLineEdit*>(v.widgetFor(d.txtContrarep));
        ASSERT_TRUE(fecha != nullptr && clave != nullptr && repetida != nullptr);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Guardar partida"));
        EXPECT_TRUE(fecha->alignment() & Qt::AlignHCenter);
        EXPECT_FALSE(fecha->isEnabled());
        EXPECT_TRUE(clave->hasFocus());
        QTest::keyClick(clave, Qt::Key_Tab);
        EXPECT_TRUE(repetida->hasFocus());
        // A refused password hands the focus back to the first box.
        QTest::keyClicks(repetida, QStringLiteral("x"));
        QTimer::singleShot(0, [] {
            QWidget* box = QApplication::activeModalWidget();
            if (box != nullptr) QTest::keyClick(box, Qt::Key_Return);
        });
        QTest::keyClick(repetida, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(clave->hasFocus());
        EXPECT_TRUE(d.txtContrarep.Text->isEmpty());
        visto = true;
        QTest::keyClick(clave, Qt::Key_Escape);
    });
    p.Tiluk.mnuGuardar_Click();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(p.frmGuardar.IsLoaded());
}

// Relative luminance and contrast ratio, as the web's accessibility guidelines define them.
double Luminancia(const QColor& c) {
    const auto lineal = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineal(c.redF()) + 0.7152 * lineal(c.greenF()) + 0.0722 * lineal(c.blueF());
}
double Contraste(const QColor& a, const QColor& b) {
    const double x = Luminancia(a), y = Luminancia(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The date is greyed (it cannot be changed) but reads well on the dark blue: 4.5 to 1 at
// least, and still plainly dimmer than the white of the boxes that can be typed into.
TEST_F(GuardadasViewTest, TheGreyedDateStillReadsWell) {
    Programa p(s.services);
    p.frmGuardar.Load();
    plataforma::FormView& v = s.display.viewFor(p.frmGuardar, false);
    v.sync();
    auto* fecha = qobject_cast<QLineEdit*>(v.widgetFor(p.frmGuardar.txtFecha));
    ASSERT_NE(fecha, nullptr);
    ASSERT_FALSE(fecha->isEnabled());
    const QPalette& paleta = fecha->palette();
    const QColor letra = paleta.color(QPalette::Disabled, QPalette::Text);
    const QColor fondo = paleta.color(QPalette::Disabled, QPalette::Base);
    EXPECT_EQ(fondo, QColor(0x00, 0x00, 0xC0));
    EXPECT_GE(Contraste(letra, fondo), 4.5);
    EXPECT_LT(Contraste(letra, fondo), Contraste(Qt::white, fondo) * 0.7);
    EXPECT_EQ(letra.red(), letra.green()) << "grey";
    EXPECT_EQ(letra.green(), letra.blue()) << "grey";
    p.frmGuardar.Unload();
}

// A key as the keyboard sends it: to the widget that has the focus.
void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

// The dark pixels of the band a few pixels inside a button's top edge, where the focus mark
// runs: none on a green button without the focus.
int MarkPixels(QWidget& button) {
    const QImage image = button.grab().toImage();
    int dark = 0;
    for (int y = 2; y <= 5; ++y) {
        for (int x = 6; x < image.width() - 6; ++x) dark += qGray(image.pixel(x, y)) < 64 ? 1 : 0;
    }
    return dark;
}

TEST_F(GuardadasViewTest, TheSaveDialogIsPlayedByKeysAloneAndShowsWhereTheFocusIs) {
    ASSERT_TRUE(registros::EscribirContador(QStringLiteral("Ultimo.dat"), 0));
    Programa& p = iniciar();
    p.Tiluk.fSinPartida = false;
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto& d = p.frmGuardar;
        plataforma::FormView& v = vistatest::ShownView(s.display, d);
        QWidget* guardar = v.widgetFor(d.cmdGuardar);
        QWidget* cancelar = v.widgetFor(d.cmdCancelar);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("clave"));
        Key(Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("clave"));
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), guardar);
        Key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), cancelar);
        EXPECT_EQ(d.ActiveControl, &d.cmdCancelar);
        // The focus mark runs round the button that has the focus, and only that one.
        EXPECT_GT(MarkPixels(*cancelar), 40);
        EXPECT_EQ(MarkPixels(*guardar), 0);
        Key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), guardar);
        EXPECT_GT(MarkPixels(*guardar), 40);
        EXPECT_EQ(MarkPixels(*cancelar), 0);
        Key(Qt::Key_Tab);
        visto = true;
        Key(Qt::Key_Return);  // CANCELAR has the focus: the dialog closes, nothing is saved
    });
    p.Tiluk.mnuGuardar_Click();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(p.frmGuardar.IsLoaded());
    EXPECT_FALSE(QFile::exists(QStringLiteral("Guardar.rnd")));
    EXPECT_FALSE(p.Tiluk.fSinPartida);
}

TEST_F(GuardadasViewTest, TheResumeDialogStartsInThePasswordWithTheFirstGameChosen) {
    ASSERT_NO_FATAL_FAILURE(unaGuardada());
    Programa& p = iniciar();
    bool visto = false;
    QTimer::singleShot(0, [&] {
        auto& d = p.frmReanudar;
        plataforma::FormView& v = vistatest::ShownView(s.display, d);
        auto* clave = qobject_cast<QLineEdit*>(v.widgetFor(d.txtContraseña));
        auto* lista = qobject_cast<QListWidget*>(v.widgetFor(d.lstLista));
        ASSERT_TRUE(clave != nullptr && lista != nullptr);
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Reanudar partida"));
        EXPECT_TRUE(clave->hasFocus());
        EXPECT_EQ(lista->currentRow(), 1);
        EXPECT_EQ(clave->echoMode() == QLineEdit::Normal ? clave->text() : QString(), QString());
        QTest::keyClicks(clave, QStringLiteral("clave"));
        EXPECT_EQ(clave->text(), QStringLiteral("*****"));
        visto = true;
        QTest::keyClick(clave, Qt::Key_Escape);
    });
    p.Tiluk.mnuReanudar_Click();
    EXPECT_TRUE(visto);
    EXPECT_FALSE(p.frmReanudar.IsLoaded());
}

// Opens the dialog by `abrir` and presses Enter in its password box, left empty; notes the beeps
// counted and the text of the message box when it shows, closes it, then closes the dialog by
// Esc.
struct MessageSeen {
    int beeps = -1;
    QString text;
};
MessageSeen EnterOnAnEmptyPassword(QtServices& s, plataforma::Form& d, plataforma::Control& box,
                                   const std::function<void()>& abrir) {
    MessageSeen seen;
    QTimer::singleShot(0, [&] {
        plataforma::FormView& v = vistatest::ShownView(s.display, d);
        QTimer::singleShot(0, [&] {
            auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (m == nullptr) return;
            seen.beeps = s.dialogs.beeps;
            seen.text = m->text();
            QTest::keyClick(m, Qt::Key_Return);
        });
        const int before = s.dialogs.beeps;
        QTest::keyClick(v.widgetFor(box), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (seen.beeps >= 0) seen.beeps -= before;
        QTest::keyClick(v.widgetFor(box), Qt::Key_Escape);
    });
    abrir();
    return seen;
}

TEST_F(GuardadasViewTest, TheirMessagesComeAfterABeep) {
    ASSERT_NO_FATAL_FAILURE(unaGuardada());
    Programa& p = iniciar();
    p.Tiluk.fSinPartida = false;
    const MessageSeen guardar = EnterOnAnEmptyPassword(s, p.frmGuardar, p.frmGuardar.txtContraseña,
                                                       [&] { p.Tiluk.mnuGuardar_Click(); });
    EXPECT_EQ(guardar.beeps, 1);
    EXPECT_EQ(guardar.text, QStringLiteral("Hay que escribir una contraseña."));

    p.Tiluk.fSinPartida = true;
    const MessageSeen reanudar = EnterOnAnEmptyPassword(
        s, p.frmReanudar, p.frmReanudar.txtContraseña, [&] { p.Tiluk.mnuReanudar_Click(); });
    EXPECT_EQ(reanudar.beeps, 1);
    EXPECT_EQ(reanudar.text, QStringLiteral("Escribe la contraseña."));
}

// A password the test holds only masked, each byte XORed with kMáscara, so that a search of
// memory finds only the copies made by the game, and the one the test leaves on purpose.
constexpr std::uint8_t kMáscara = 0x5A;
constexpr std::array<std::uint8_t, 8> Enmascarar(const char (&letras)[9]) {
    std::array<std::uint8_t, 8> m{};
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(letras[i]) ^ kMáscara);
    return m;
}
constexpr std::array<std::uint8_t, 8> kClave = Enmascarar("q7Rz4wKd");

// Types the password, a key at a time, into the widget that has the focus.
void TeclearClave() {
    for (std::uint8_t m : kClave)
        QTest::keyClick(QApplication::focusWidget(), static_cast<char>(m ^ kMáscara));
}

// The copies of the password in memory: as the game holds text (UTF-16), and as the record
// bytes hold it.
int CopiasDeLaClave() {
    std::array<std::uint8_t, 16> utf16{};
    for (std::size_t i = 0; i < kClave.size(); ++i) {
        utf16[2 * i] = kClave[i];
        utf16[2 * i + 1] = kMáscara;
    }
    return prueba::VecesEnMemoria(utf16, kMáscara) + prueba::VecesEnMemoria(kClave, kMáscara);
}

// What code run inside the dialog may leave on the stack, as library code that handles the
// keys leaves its working copies: the typed password as text, `hondo` bytes below `arriba`,
// not wiped.
__attribute__((noinline)) void DejarEnLaPila(const char* arriba, std::ptrdiff_t hondo) {
    char aquí = 0;
    const std::ptrdiff_t falta = hondo - (arriba - &aquí);
    auto* copia = static_cast<char16_t*>(__builtin_alloca(static_cast<std::size_t>(falta)));
    for (std::size_t i = 0; i < kClave.size(); ++i)
        copia[i] = static_cast<char16_t>(kClave[i] ^ kMáscara);
    asm volatile("" : : "r"(copia) : "memory");
}

// The save dialog runs in a nested event loop below the menu's click. Once it has closed, no
// copy of the password is left anywhere: neither the game's own (the boxes, the record, the
// file's bytes) nor one left on the stack the dialog ran on, which is wiped. The game's own
// code leaves no whole copy there, so the test leaves one, 48 KB down: deeper than the save
// and the drawing that follow reach, within the 64 KB the wipe promises.
TEST_F(GuardadasViewTest, NoPasswordStaysInMemoryOnceTheSaveDialogHasClosed) {
    ASSERT_TRUE(registros::EscribirContador(QStringLiteral("Ultimo.dat"), 0));
    Programa& p = iniciar();
    p.Tiluk.fSinPartida = false;
    int tecleadas = 0;
    char arriba = 0;
    QTimer::singleShot(0, [&] {
        vistatest::ShownView(s.display, p.frmGuardar);
        TeclearClave();
        Key(Qt::Key_Tab);
        TeclearClave();
        tecleadas = CopiasDeLaClave();
        DejarEnLaPila(&arriba, 48 * 1024);
        Key(Qt::Key_Return);
    });
    p.Tiluk.mnuGuardar_Click();
    ASSERT_FALSE(p.frmGuardar.IsLoaded());
    ASSERT_TRUE(p.Tiluk.fSinPartida);  // saved
    EXPECT_EQ(tecleadas, 2);           // one in each box: the search sees the game's copies
    EXPECT_EQ(CopiasDeLaClave(), 0);
}

}  // namespace
