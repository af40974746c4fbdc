/*
 * Checks the code-page conversions. CodigoAnsi and CaracterAnsi map single characters both ways,
 * AAnsi and DeAnsi convert whole texts, and EsAnsi decides what may be typed. A character outside
 * the page gives -1 and becomes '?' in either direction.
 */
#include <gtest/gtest.h>

#include "platform/model/Ansi.h"

namespace {

using namespace plataforma;

TEST(AnsiTest, CodesOfTheCodePage) {
    const struct {
        char16_t c;
        int code;
    } casos[] = {{u'A', 65},   {u'ñ', 241},     {u'Ñ', 209},    {u'á', 225},  {u'ü', 252},
                 {u'€', 0x80}, {u'Ÿ', 0x9F},    {u'¡', 0xA1},   {u'ÿ', 0xFF}, {u'Ł', -1},
                 {u'✓', -1},   {u'\u0081', -1}, {u'\u20AD', -1}};
    for (const auto& caso : casos) {
        EXPECT_EQ(CodigoAnsi(QChar(caso.c)), caso.code) << QString(QChar(caso.c)).toStdString();
        if (caso.code >= 0) {
            EXPECT_EQ(CaracterAnsi(caso.code), QChar(caso.c));
        }
    }
}

TEST(AnsiTest, TextsRoundTripOneByteACharacter) {
    const QString nombre = QStringLiteral("Íñigo y Begoña €");
    const QByteArray bytes = AAnsi(nombre);
    // One byte per character, so the byte count equals the QString length, the euro sign included.
    EXPECT_EQ(bytes.size(), nombre.size());
    EXPECT_EQ(DeAnsi(bytes), nombre);
    EXPECT_EQ(AAnsi(QStringLiteral("a✓b")), QByteArray("a?b"));
    EXPECT_EQ(DeAnsi(QByteArray("\x81", 1)), QStringLiteral("?"));
}

TEST(AnsiTest, OnlyPrintableCodePageCharactersCanBeTyped) {
    EXPECT_TRUE(EsAnsi(QChar(u'Ñ')));
    EXPECT_TRUE(EsAnsi(QChar(u' ')));
    EXPECT_FALSE(EsAnsi(QChar(u'\t')));
    EXPECT_FALSE(EsAnsi(QChar(u'\x7f')));
    EXPECT_FALSE(EsAnsi(QChar(u'Ж')));
    EXPECT_FALSE(EsAnsi(QChar(0xD83D)));  // half of an emoji
}

}  // namespace
