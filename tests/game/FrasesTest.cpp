/*
 * Checks the phrase tables of game/Frases and their fill-in helpers. Each line must have a
 * singular (uno) and a plural (varios) form, both non-blank and naming the same {placeholders} in
 * the same order. Table entries listed as skipped must leave both forms null, and each range table
 * must give Buscar a line for every value from -3 to 400. Rellenar and plataforma::NúmeroTexto are
 * checked on fixed inputs.
 */
#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QStringList>
#include <set>

#include "game/Frases.h"
#include "platform/model/NumeroTexto.h"

namespace {

using juego::Buscar;
using juego::Gemelas;
using juego::Rellenar;
using juego::Tramo;

// The names a pattern fills in, in order.
QStringList Nombres(const char16_t* patrón) {
    QStringList nombres;
    // The pattern captures the text between a brace pair and cannot match an unclosed brace. Being
    // static, it is built once for all calls.
    static const QRegularExpression kNombre(QStringLiteral("\\{([^}]*)\\}"));
    for (const auto& m : kNombre.globalMatch(QString::fromUtf16(patrón))) nombres << m.captured(1);
    return nombres;
}

// Both forms written, whole, naming the same values.
void ComprobarGemelas(const Gemelas& g) {
    ASSERT_NE(g.uno, nullptr);
    ASSERT_NE(g.varios, nullptr);
    const QString uno = QString::fromUtf16(g.uno);
    SCOPED_TRACE(uno.toStdString());
    EXPECT_FALSE(uno.trimmed().isEmpty());
    EXPECT_FALSE(QString::fromUtf16(g.varios).trimmed().isEmpty());
    // The names are compared as ordered lists, so a plural form that drops, adds or reorders a
    // placeholder fails.
    EXPECT_EQ(Nombres(g.uno), Nombres(g.varios));
}

template <std::size_t N>
void ComprobarTabla(const std::array<Gemelas, N>& tabla, std::set<int> elegidas) {
    for (std::size_t i = 0; i < N; ++i) {
        // Entries are numbered from 1 to match the skipped numbers passed in, and a skipped entry
        // must have both forms null.
        const int entrada = static_cast<int>(i) + 1;
        SCOPED_TRACE(entrada);
        if (elegidas.count(entrada)) {
            EXPECT_EQ(tabla[i].uno, nullptr);
            EXPECT_EQ(tabla[i].varios, nullptr);
        } else {
            ComprobarGemelas(tabla[i]);
        }
    }
}

// A line for every value a game can hold.
void ComprobarTramos(std::span<const Tramo> tramos) {
    for (const Tramo& t : tramos) ComprobarGemelas(t.frase);
    // ASSERT stops at the first value that Buscar leaves without a line.
    for (int v = -3; v <= 400; ++v) ASSERT_NE(Buscar(tramos, v), nullptr) << v;
}

TEST(FrasesTest, EveryTableHoldsBothFormsOfEachLine) {
    namespace pa = juego::palabra;
    namespace an = juego::angustia;
    namespace ca = juego::caída;
    // The sets list each table's skipped entry numbers, counted from 1.
    ComprobarTabla(pa::kTabla, {12, 14, 15, 16, 17, 18, 23});
    ComprobarTabla(an::kTabla, {3, 6, 8, 9});
    ComprobarTabla(ca::kTabla, {5, 7, 10, 13});
    for (auto tramos :
         {std::span<const Tramo>(pa::kRecordatorioComodines),
          std::span<const Tramo>(pa::kCuentaPlenos), std::span<const Tramo>(pa::kCuentaTiluks),
          std::span<const Tramo>(pa::kProgreso), std::span<const Tramo>(pa::kLetraPista),
          std::span<const Tramo>(pa::kConsejoComodines), std::span<const Tramo>(an::kComodines),
          std::span<const Tramo>(an::kCaídas), std::span<const Tramo>(ca::kComodines),
          std::span<const Tramo>(ca::kPalabra)}) {
        ComprobarTramos(tramos);
    }
    for (const Tramo& t : pa::kFijas) ComprobarGemelas(t.frase);
    for (const Tramo& t : pa::kRachas) ComprobarGemelas(t.frase);
    for (const Tramo& t : an::kFijas) ComprobarGemelas(t.frase);
    for (const Tramo& t : ca::kFijas) ComprobarGemelas(t.frase);
    for (const Gemelas* g : {&pa::kRachaLarga, &pa::kPromesaPlenoExtra, &pa::kPromesaPaciencia,
                             &ca::kComodinesDesperdiciados}) {
        ComprobarGemelas(*g);
    }
}

TEST(FrasesTest, ThePatternsFillInTheirValues) {
    const juego::Valores valores = {{u"nombre", QStringLiteral("ANA")},
                                    {u"palabra", plataforma::NúmeroTexto(12)}};
    const struct {
        const char16_t* patrón;
        const char* línea;
    } casos[] = {
        {u"¡A POR LA PALABRA{palabra}!", "¡A POR LA PALABRA 12!"},
        {u"{nombre}, {nombre}{palabra}", "ANA, ANA 12"},
        {u"SIN VALORES.", "SIN VALORES."},
        {u"{otro} QUEDA", "{otro} QUEDA"},  // a name without a value is left as written
        {u"ABIERTA {nombre", "ABIERTA {nombre"},
    };
    for (const auto& c : casos) EXPECT_EQ(Rellenar(c.patrón, valores), QString::fromUtf8(c.línea));
}

TEST(FrasesTest, ANumberInATextHasABlankInPlaceOfItsSign) {
    // Zero and positive numbers get a leading blank, while a negative keeps its minus sign and has
    // no blank.
    EXPECT_EQ(plataforma::NúmeroTexto(0), QStringLiteral(" 0"));
    EXPECT_EQ(plataforma::NúmeroTexto(7), QStringLiteral(" 7"));
    EXPECT_EQ(plataforma::NúmeroTexto(32767), QStringLiteral(" 32767"));
    EXPECT_EQ(plataforma::NúmeroTexto(-3), QStringLiteral("-3"));
}

}  // namespace
