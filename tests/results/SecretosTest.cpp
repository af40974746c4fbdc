#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/model/Ansi.h"
#include "tests/harness/Memoria.h"
#include "tests/results/Guardadas.h"

namespace {

constexpr std::uint8_t kMáscara = 0xA5;

// A password as the Windows-1252 codes a player types, each one masked: the test holds no
// whole copy of it, so every copy the search finds was made by the game. The game holds text
// in UTF-16 (the boxes, the game state, the dialogs and their temporaries); the record buffer
// and the images of the file the writers build hold the Windows-1252 bytes. Both forms are
// searched.
using Clave = std::array<std::uint8_t, 8>;
constexpr Clave Enmascarar(const char (&códigos)[9]) {
    Clave c{};
    for (std::size_t i = 0; i < c.size(); ++i)
        c[i] = static_cast<std::uint8_t>(static_cast<std::uint8_t>(códigos[i]) ^ kMáscara);
    return c;
}
constexpr Clave kClaves[] = {Enmascarar("\xD1u7\xE7Q\x80z9"), Enmascarar("b\xE9Ta4\xFFKx"),
                             Enmascarar("\xBF"
                                        "Cmo9\xF1s!")};

class SecretosTest : public prueba::Guardadas {
  protected:
    static void teclear(plataforma::Form& d, plataforma::TextBox& caja, const Clave& clave) {
        for (std::uint8_t m : clave) d.KeyPress(static_cast<std::int16_t>(m ^ kMáscara), &caja);
    }

    // A game of mode 1 at word 5, saved under `clave` after a repeat that did not match.
    void guardarCon(const Clave& clave) {
        enPalabra5();
        p->frmCastellano.Aleator = 22;
        abrirGuardar([&clave](resultados::frmGuardar& d) {
            teclear(d, d.txtContraseña, clave);
            teclear(d, d.txtContrarep, kClaves[2] == clave ? kClaves[0] : kClaves[2]);
            d.KeyPress(13);
            teclear(d, d.txtContraseña, clave);
            teclear(d, d.txtContrarep, clave);
            d.KeyPress(13);
        });
    }

    // How many copies of each password lie in memory: as the game holds text (UTF-16), and as
    // the record bytes of the file hold it (Windows-1252).
    static std::vector<int> copias() {
        std::vector<int> veces;
        for (const Clave& clave : kClaves) {
            std::vector<std::uint8_t> utf16;
            for (std::uint8_t m : clave) {
                const char16_t u = plataforma::CaracterAnsi(m ^ kMáscara).unicode();
                utf16.push_back(static_cast<std::uint8_t>((u & 0xFF) ^ kMáscara));
                utf16.push_back(static_cast<std::uint8_t>((u >> 8) ^ kMáscara));
            }
            veces.push_back(prueba::VecesEnMemoria(utf16, kMáscara) +
                            prueba::VecesEnMemoria(clave, kMáscara));
        }
        return veces;
    }
    // Whether the shared record buffer holds no password.
    bool búferLimpio() const {
        const auto& c = p->Búferes.PartidaGuardada.Contraseña;
        return std::all_of(c.begin(), c.end(), [](char b) { return b == 0; });
    }
};

TEST_F(SecretosTest, NoPasswordStaysInMemoryAfterASaveOrAResume) {
    const std::vector<int> ninguna(3, 0);
    for (const Clave& clave : kClaves) {
        guardarCon(clave);
        ASSERT_TRUE(t().fSinPartida);
    }
    ASSERT_EQ(guardadas().size(), 3);
    EXPECT_EQ(copias(), ninguna);
    EXPECT_TRUE(búferLimpio());

    reiniciar();
    // The second game chosen and its password refused for the first, then the first resumed:
    // the two after it move down one place.
    abrirReanudar([this](resultados::frmReanudar& d) {
        d.lstLista.Select(2);
        d.lstLista.Select(1);
        teclear(d, d.txtContraseña, kClaves[1]);
        d.cmdReanudar.Click();
        teclear(d, d.txtContraseña, kClaves[0]);
        d.cmdReanudar.Click();
    });
    ASSERT_FALSE(t().fSinPartida);
    ASSERT_EQ(guardadas().size(), 2);
    EXPECT_EQ(copias(), ninguna);
    EXPECT_TRUE(búferLimpio());
}

}  // namespace
