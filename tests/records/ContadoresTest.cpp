/*
 * Tests the counter file, which holds one small number. EscribirContador writes the number on a
 * single line, with a blank on each side and a CRLF end, and replaces the whole of the old
 * content. LeerContador reads back every value written. It also accepts forms that other writers
 * leave: blank lines first, text after the digits, or a sign right before the digits. It gives
 * nothing for empty, blank or non-numeric content, for a sign cut off from its digits, for values
 * too large for int16, and for a missing or unreplaceable file.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "records/Contadores.h"
#include "tests/harness/EnCarpeta.h"

namespace {

using namespace registros;

class ContadoresTest : public prueba::EnCarpeta {
  protected:
    // Writes raw bytes, so reads can be tried on content that EscribirContador never produces.
    void poner(const QByteArray& bytes) { escribir(archivo, bytes); }
    QByteArray bytes() { return leer(archivo); }
    // Declared after the base, so carpeta already exists when the path is taken from it.
    const QString archivo = carpeta.filePath(QStringLiteral("Ultimo.dat"));
};

TEST_F(ContadoresTest, WritesOneLineWithBlanksAroundTheNumber) {
    ASSERT_TRUE(EscribirContador(archivo, 0));
    EXPECT_EQ(bytes(), QByteArray("\x20\x30\x20\x0D\x0A"));
    ASSERT_TRUE(EscribirContador(archivo, 10));
    EXPECT_EQ(bytes(), QByteArray(" 10 \r\n"));
    ASSERT_TRUE(EscribirContador(archivo, 3));  // replaces the longer content whole
    EXPECT_EQ(bytes(), QByteArray(" 3 \r\n"));
}

TEST_F(ContadoresTest, ReadsBackEveryValueWritten) {
    // The values cross the one-to-two-digit width at 9, 10 and 11 and reach 32767, the int16
    // maximum.
    for (std::int16_t n : std::initializer_list<std::int16_t>{0, 1, 9, 10, 11, 450, 32767}) {
        ASSERT_TRUE(EscribirContador(archivo, n));
        EXPECT_EQ(LeerContador(archivo), n);
    }
}

TEST_F(ContadoresTest, ReadsTheFormsOtherWritersLeave) {
    const struct {
        const char* bytes;
        std::optional<std::int16_t> valor;
    } casos[] = {
        {"0", 0},
        {"0\r\n", 0},
        {"7\n", 7},
        {"\r\n  12 \r\n", 12},
        {"3abc", 3},
        {"4,5", 4},
        {"-2 ", -2},
        {"+6", 6},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"- 3", std::nullopt},
        {"99999", std::nullopt},
    };
    for (const auto& caso : casos) {
        poner(caso.bytes);
        // The raw bytes go into the failure message, so a failing case names itself.
        EXPECT_EQ(LeerContador(archivo), caso.valor) << '"' << caso.bytes << '"';
    }
}

TEST_F(ContadoresTest, AMissingFileReadsAsNothing) {
    EXPECT_EQ(LeerContador(carpeta.filePath(QStringLiteral("nada.dat"))), std::nullopt);
}

TEST_F(ContadoresTest, AFileThatCannotBeReplacedFailsTheWrite) {
    // A folder in the file's place cannot be replaced, whatever the rights of the player.
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("Vel.dat")));
    // A failed write must also leave nothing that reads back as a number.
    EXPECT_FALSE(EscribirContador(carpeta.filePath(QStringLiteral("Vel.dat")), 0));
    EXPECT_EQ(LeerContador(carpeta.filePath(QStringLiteral("Vel.dat"))), std::nullopt);
}

}  // namespace
