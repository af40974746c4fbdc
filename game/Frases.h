#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <climits>
#include <initializer_list>
#include <span>
#include <utility>

// Tiluk's lines as data. A line is a pattern: literal text with values in braces, "{nombre}"
// and the like, filled in when he speaks. Numbers go in with their leading blank, so
// "¡A POR LA PALABRA{palabra}!" reads "¡A POR LA PALABRA 12!".

namespace juego {

// One line in its two forms: to one player and to several.
struct Gemelas {
    const char16_t* uno;
    const char16_t* varios;
    const char16_t* de(bool plural) const { return plural ? varios : uno; }
};

// A line said when a value lies between `desde` and `hasta`, both included.
struct Tramo {
    int desde;
    int hasta;
    Gemelas frase;
};
inline constexpr int kSinLímite = INT_MAX;
inline constexpr int kSinFondo = INT_MIN;

// The line of the first row whose range holds `valor`, or nullptr when none does.
const Gemelas* Buscar(std::span<const Tramo> tramos, int valor);

// The values a pattern names, by name without braces.
using Valores = std::initializer_list<std::pair<QStringView, QString>>;

// The pattern with each "{name}" replaced by its value; a name without a value stays as written.
QString Rellenar(QStringView patrón, Valores valores);

// The start-of-word comment.
namespace palabra {
extern const char16_t* const kSaludoReanudar;
extern const std::array<Tramo, 7> kFijas;   // by word number
extern const std::array<Tramo, 4> kRachas;  // by word number, when every word was a pleno
extern const Gemelas kRachaLarga;
extern const char16_t* const kPistaEñe;
extern const char16_t* const kPistaZeta;
extern const char16_t* const kPistaUveDoble;
extern const char16_t* const kPistaUnaVocal;
extern const char16_t* const kPistaCuatroIguales;
extern const char16_t* const kPistaTresIguales;
extern const char16_t* const kPistaDoble;
extern const char16_t* const kPistaPrimeraYÚltima;
extern const char16_t* const kPistaSegundaYPenúltima;
// The table of 23; the entries chosen by the game state are empty here.
extern const std::array<Gemelas, 23> kTabla;
extern const std::array<Tramo, 4> kRecordatorioComodines;  // entry 12, by wildcards
extern const Gemelas kPromesaPlenoExtra;                   // entry 14 at 2, 5 and 8 plenos
extern const Gemelas kPromesaPaciencia;                    // entry 14 otherwise
extern const std::array<Tramo, 5> kCuentaPlenos;           // entry 15, by plenos
extern const std::array<Tramo, 3> kCuentaTiluks;           // entry 16, by tiluks
extern const std::array<Tramo, 4> kProgreso;               // entry 17, by word number
extern const std::array<Tramo, 3> kLetraPista;             // entry 18, by length
extern const std::array<Tramo, 3> kConsejoComodines;       // entry 23, by wildcards
}  // namespace palabra

// The cry at the sixth failure.
namespace angustia {
extern const std::array<Tramo, 2> kFijas;  // by word number
// The table of 16; the entries chosen by the game state are empty here.
extern const std::array<Gemelas, 16> kTabla;
extern const std::array<Tramo, 3> kComodines;  // entries 3 and 8, by wildcards
extern const std::array<Tramo, 4> kCaídas;     // entries 6 and 9, by falls
}  // namespace angustia

// The remark after a fall.
namespace caída {
extern const std::array<Tramo, 5> kFijas;  // by word number, the first match wins
extern const Gemelas kComodinesDesperdiciados;
// The table of 15; the entries chosen by the game state are empty here.
extern const std::array<Gemelas, 15> kTabla;
extern const std::array<Tramo, 3> kComodines;  // entries 5 and 10, by wildcards
extern const std::array<Tramo, 2> kPalabra;    // entries 7 and 13, by word number
}  // namespace caída

}  // namespace juego
