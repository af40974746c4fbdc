/*
 * Checks the fixed-width field coding of the record files. Numbers and texts are written to exact
 * widths and read back, texts in a one-byte code page. The byte layouts of the saved-game, board
 * and last-game records are checked, and the buffers start out filled with zero bytes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "records/Campos.h"
#include "records/Registros.h"
#include "tests/records/Guardada.h"

namespace {

using namespace registros;

using prueba::Bytes;

// Traces: CampoNúmero(5, 3) gives a blank, the digit, then padding, " 5 ". A minus sign takes the
// blank's place, as in "-3 ". A number too long is cut like text, so 1234 in width 4 becomes "
// 123". CampoComodines drops the blank at 10, so "10" still reads back whole.
TEST(CamposTest, TextsAndNumbersTakeTheirFieldWidth) {
    struct Caso {
        QByteArray campo;
        QByteArray esperado;
    };
    const Caso casos[] = {
        {CampoNúmero(5, 3), " 5 "},
        {CampoNúmero(450, 4), " 450"},  // the highest score fits with its blank
        {CampoNúmero(6, 7), " 6     "},
        {CampoNúmero(-3, 3), "-3 "},
        {CampoNúmero(1234, 4), " 123"},  // too long: cut like any text
        {CampoTexto(QStringLiteral("FINAL"), 7), "FINAL  "},
        {CampoTexto(QStringLiteral("Indefinido"), 10), "Indefinido"},
        {CampoTexto(QStringLiteral("12-12-2026"), 11), "12-12-2026 "},
        {CampoTexto(QStringLiteral("1-2-2026"), 10), "1-2-2026  "},
        {CampoTexto(QStringLiteral("Maximiliano Ro"), 14), "Maximiliano Ro"},
        {CampoTexto(QStringLiteral("Maximiliano Rodríguez"), 14), "Maximiliano Ro"},
        {CampoTexto(QString(), 4), "    "},
        // One byte a character, in Windows-1252.
        {CampoTexto(QStringLiteral("Íñigo €"), 8), "\xCD\xF1igo \x80 "},
        {CampoComodines(0), " 0"},
        {CampoComodines(9), " 9"},
        {CampoComodines(10), "10"},  // no room for the blank: the count must come back whole
    };
    for (const Caso& c : casos) EXPECT_EQ(c.campo, c.esperado);
}

// Reading skips blanks, takes an optional sign and then digits, and stops at the first other byte.
// No digits gives 0, so "ab12" reads 0. A run too long comes back as 100'000'000 instead of
// overflowing.
TEST(CamposTest, NumbersAreReadFromTheFirstNonBlank) {
    struct Caso {
        const char* campo;
        std::int32_t valor;
    };
    const Caso casos[] = {
        {" 5 ", 5},       {"450", 450},
        {"   ", 0},       {"", 0},
        {"10", 10},       {" 9", 9},
        {"-12", -12},     {"+7 ", 7},
        {" 12ab", 12},    {"ab12", 0},
        {"  -", 0},       {" 1 2", 1},
        {"99999", 99999}, {"999999999999", 100'000'000},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NúmeroDeCampo(QByteArrayView(c.campo)), c.valor) << c.campo;
    // Three zero bytes, as in an unwritten buffer, read as 0.
    EXPECT_EQ(NúmeroDeCampo(QByteArray(3, '\0')), 0);  // a buffer never filled
    // Every count of wildcards comes back as saved.
    for (int n = 0; n <= 10; ++n) EXPECT_EQ(NúmeroDeCampo(CampoComodines(n)), n);
}

TEST(CamposTest, TextFieldsComeBackWholeAndInTheirCodePage) {
    // Trailing blanks are kept: the text comes back at its full field width.
    EXPECT_EQ(TextoDeCampo("\xD1u\xF1o  "), QStringLiteral("Ñuño  "));
    EXPECT_EQ(TextoDeCampo(CampoTexto(QStringLiteral("Begoña"), 14)),
              QStringLiteral("Begoña        "));
}

// The fields lie side by side with no separators. Número and Texto read a field straight out of
// the record.
TEST(CamposTest, ASavedGameLiesByteForByteInItsLayout) {
    const RegGuardada r = prueba::Guardada{.palabra = 16,
                                           .modo = 5,
                                           .alter = 2,
                                           .puntos = 450,
                                           .plenos = 15,
                                           .comodines = 10,
                                           .nombre = QStringLiteral("Pía"),
                                           .fecha = QStringLiteral("31-12-2026"),
                                           .aleator = 4000}
                              .Registro();
    EXPECT_EQ(Bytes(r), QByteArray(" 16 5 2 60 450 1510P\xED"
                                   "a           31-12-2026 clave      4000 0   "));
    EXPECT_EQ(Número(r.comodines), 10);
    EXPECT_EQ(Texto(r.Nombre), QStringLiteral("Pía           "));
}

// Board widths are 4, 14, 3, 10 and 10, which make 41 bytes.
TEST(CamposTest, BoardAndLastGameRecordsLieInTheirLayouts) {
    RegCuadro c;
    PonerNúmero(c.puntos, 450);
    PonerTexto(c.Nombre, QStringLiteral("Ana y Luis"));
    PonerNúmero(c.plenos, 30);
    PonerTexto(c.Tiempo, QStringLiteral("Indefinido"));
    PonerTexto(c.Fecha, QStringLiteral("10-10-2026"));
    EXPECT_EQ(Bytes(c), QByteArray(" 450Ana y Luis     30Indefinido10-10-2026"));

    RegÚltima u;
    PonerTexto(u.Palabra, QStringLiteral("FINAL"));
    PonerTexto(u.Nombre, QStringLiteral("Ana"));
    PonerNúmero(u.puntos, 7);
    PonerNúmero(u.plenos, 0);
    PonerNúmero(u.Modo, 1);
    PonerTexto(u.Tiempo, QStringLiteral("1 minuto"));
    PonerTexto(u.Fecha, QStringLiteral("1-1-2027"));
    // Last-game widths are 7, 14, 4, 3, 2, 12 and 11, which make 53 bytes.
    EXPECT_EQ(Bytes(u), QByteArray("FINAL  ") + "Ana           " + " 7  " + " 0 " + " 1" +
                            "1 minuto    " + "1-1-2027   ");
    // PonerNúmero also fills a text field, in the number form padded to its width.
    PonerNúmero(u.Palabra, 6);
    EXPECT_EQ(QByteArray(u.Palabra.data(), 7), QByteArray(" 6     "));
}

TEST(CamposTest, BuffersHoldZeroBytesBeforeFirstUse) {
    const Búferes b;
    QByteArray todos = Bytes(b.PartidaGuardada);
    for (const RegCuadro& c : b.Cuadros) todos += Bytes(c);
    todos += Bytes(b.ÚltimaPartida);
    // One saved game of 64 bytes, five boards of 41 and one last game of 53 make 322 bytes in all.
    EXPECT_EQ(todos, QByteArray(64 + 5 * 41 + 53, '\0'));
}

}  // namespace
