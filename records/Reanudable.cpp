#include "records/Reanudable.h"

#include <array>
#include <cstddef>

#include "platform/model/Ansi.h"
#include "records/Campos.h"
#include "records/Modos.h"

namespace registros {

namespace {

bool Entre(std::int32_t v, std::int32_t desde, std::int32_t hasta) {
    return v >= desde && v <= hasta;
}

// Whether a number field holds what the game writes there: blanks, an optional sign, at least
// one digit, blanks. Any other byte (a zero byte, a letter, a stray code) is damage.
template <std::size_t N>
bool FormaDeNúmero(const std::array<char, N>& campo) {
    std::size_t i = 0;
    while (i < N && campo[i] == ' ') ++i;
    if (i < N && (campo[i] == '-' || campo[i] == '+')) ++i;
    const std::size_t cifras = i;
    while (i < N && campo[i] >= '0' && campo[i] <= '9') ++i;
    if (i == cifras) return false;
    while (i < N && campo[i] == ' ') ++i;
    return i == N;
}

// Whether every character of a text field is one a player could have typed into a box.
template <std::size_t N>
bool TextoTecleable(const std::array<char, N>& campo) {
    for (char b : campo) {
        if (!plataforma::EsAnsi(plataforma::CaracterAnsi(static_cast<unsigned char>(b))))
            return false;
    }
    return true;
}

}  // namespace

PartidaLeída LeerNúmeros(const RegGuardada& r) {
    return {Número(r.NúmPalabra), Número(r.Modo),    Número(r.Alter),
            Número(r.Tiempo),     Número(r.puntos),  Número(r.plenos),
            Número(r.comodines),  Número(r.Aleator), Número(r.Alea)};
}

std::int16_t PosiciónGuardada(std::int32_t posición) {
    return Entre(posición, 0, 4000) ? static_cast<std::int16_t>(posición) : std::int16_t{0};
}

bool PartidaJugable(const RegGuardada& r) {
    const bool forma =
        FormaDeNúmero(r.NúmPalabra) && FormaDeNúmero(r.Modo) && FormaDeNúmero(r.Alter) &&
        FormaDeNúmero(r.Tiempo) && FormaDeNúmero(r.puntos) && FormaDeNúmero(r.plenos) &&
        FormaDeNúmero(r.comodines) && FormaDeNúmero(r.Aleator) && FormaDeNúmero(r.Alea);
    if (!forma || !TextoTecleable(r.Contraseña)) return false;
    const PartidaLeída g = LeerNúmeros(r);
    const Modo* modo = DatosDeModo(g.Modo);
    if (!Entre(g.NúmPalabra, 3, 30) || !modo) return false;
    if (!DatosDeTiempo(g.Tiempo)) return false;
    if (!Entre(g.Alter, modo->idioma.alterno ? 1 : 0, 2)) return false;
    if (!Entre(g.puntos, 0, 450) || !Entre(g.plenos, 0, g.NúmPalabra - 1)) return false;
    if (!Entre(g.comodines, 0, 10)) return false;
    const bool castellana = PalabraCastellana(modo->idioma, g.NúmPalabra, g.Alter);
    return Entre(castellana ? g.Aleator : g.Alea, 1, 4000);
}

}  // namespace registros
