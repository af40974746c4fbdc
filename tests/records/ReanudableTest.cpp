/*
 * Checks PartidaJugable, which decides whether a saved-game record can be resumed. Each case
 * starts from one sound record and changes a single field or byte of it. Fields are written with
 * PonerNúmero, PonerBytes and PonerTexto, so every case reaches the check in the record's text
 * form, including forms the game itself writes, such as a sign before the digits. Further tests
 * cover the wildcard count read back through CampoComodines and LeerNúmeros, which language's
 * position each mode and word require, and how PosiciónGuardada turns out-of-range positions into
 * 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "records/Campos.h"
#include "records/Reanudable.h"
#include "tests/records/Guardada.h"

namespace {

using namespace registros;

// A sound game saved at word 16 of mode 1: an English word, so `Alea` is the one needed.
RegGuardada Sana() {
    // Word 16 of mode 1 lies in the English half, since words 1 to 15 are Spanish as
    // TablaModosTest shows, so Alea is the position read. It holds 4000, the highest the cases
    // below accept, and Aleator is left at 0.
    return prueba::Guardada{.palabra = 16,
                            .puntos = 250,
                            .plenos = 10,
                            .comodines = 10,
                            .fecha = QStringLiteral("1-1-2026"),
                            .clave = QStringLiteral("x"),
                            .aleator = 0,
                            .alea = 4000}
        .Registro();
}

TEST(ReanudableTest, OnlyFiguresAGameCanHaveArePlayed) {
    struct Caso {
        const char* qué;
        std::function<void(RegGuardada&)> cambio;
        bool jugable;
    };
    // The limits these cases pin around Sana's record: tiluks pass at 450 but not at 451, and
    // plenos pass at 15 but not at 16 on word 16. Time 1 passes while 0 and 5 fail, and the step
    // is accepted neither at 3 nor at -1.
    const Caso casos[] = {
        {"as saved", [](RegGuardada&) {}, true},
        {"word 3",
         [](RegGuardada& r) {
             // Word 3 is Spanish in mode 1, so Aleator is given a position. Plenos drop to 2, one
             // below the word, matching how 15 passes at word 16.
             PonerNúmero(r.NúmPalabra, 3);
             PonerNúmero(r.plenos, 2);
             PonerNúmero(r.Aleator, 1);
         },
         true},
        {"word 2",
         [](RegGuardada& r) {
             // This is the same setup that passes for word 3, so here only the word number makes
             // the record fail.
             PonerNúmero(r.NúmPalabra, 2);
             PonerNúmero(r.plenos, 0);
             PonerNúmero(r.Aleator, 1);
         },
         false},
        {"word 31", [](RegGuardada& r) { PonerNúmero(r.NúmPalabra, 31); }, false},
        {"mode 0", [](RegGuardada& r) { PonerNúmero(r.Modo, 0); }, false},
        {"mode 6", [](RegGuardada& r) { PonerNúmero(r.Modo, 6); }, false},
        {"time 5", [](RegGuardada& r) { PonerNúmero(r.Tiempo, 5); }, false},
        {"time 0", [](RegGuardada& r) { PonerNúmero(r.Tiempo, 0); }, false},
        {"time 1", [](RegGuardada& r) { PonerNúmero(r.Tiempo, 1); }, true},
        {"step 3", [](RegGuardada& r) { PonerNúmero(r.Alter, 3); }, false},
        {"step -1", [](RegGuardada& r) { PonerNúmero(r.Alter, -1); }, false},
        {"450 tiluks", [](RegGuardada& r) { PonerNúmero(r.puntos, 450); }, true},
        {"451 tiluks", [](RegGuardada& r) { PonerNúmero(r.puntos, 451); }, false},
        {"negative tiluks", [](RegGuardada& r) { PonerNúmero(r.puntos, -1); }, false},
        {"plenos 15", [](RegGuardada& r) { PonerNúmero(r.plenos, 15); }, true},
        {"plenos 16", [](RegGuardada& r) { PonerNúmero(r.plenos, 16); }, false},
        {"negative plenos", [](RegGuardada& r) { PonerNúmero(r.plenos, -1); }, false},
        {"0 wildcards", [](RegGuardada& r) { PonerNúmero(r.comodines, 0); }, true},
        {"11 wildcards", [](RegGuardada& r) { PonerBytes(r.comodines, "11"); }, false},
        {"-1 wildcards", [](RegGuardada& r) { PonerBytes(r.comodines, "-1"); }, false},
        {"English position 0", [](RegGuardada& r) { PonerNúmero(r.Alea, 0); }, false},
        {"English position 4001", [](RegGuardada& r) { PonerNúmero(r.Alea, 4001); }, false},
        {"Spanish position unused", [](RegGuardada& r) { PonerNúmero(r.Aleator, 99999); }, true},
        {"zero bytes", [](RegGuardada& r) { r = RegGuardada{}; }, false},
        {"blanks", [](RegGuardada& r) { std::memset(static_cast<void*>(&r), ' ', sizeof r); },
         false},
        // The form the game writes: blanks, a sign, digits, blanks.
        {"signed tiluks", [](RegGuardada& r) { PonerBytes(r.puntos, "+250"); }, true},
        {"tiluks without their blank", [](RegGuardada& r) { PonerBytes(r.puntos, "250 "); }, true},
        {"blank tiluks", [](RegGuardada& r) { PonerBytes(r.puntos, "    "); }, false},
        {"a sign alone", [](RegGuardada& r) { PonerBytes(r.puntos, " -  "); }, false},
        {"digits split by a blank", [](RegGuardada& r) { PonerBytes(r.puntos, " 2 5"); }, false},
        {"a letter after the digits", [](RegGuardada& r) { PonerBytes(r.plenos, " 9x"); }, false},
        {"hex tiluks", [](RegGuardada& r) { PonerBytes(r.puntos, "0x1F"); }, false},
        // Passwords: what a box takes, and nothing else.
        {"password of blanks", [](RegGuardada& r) { PonerTexto(r.Contraseña, {}); }, true},
        {"password with ñ and ÿ",
         [](RegGuardada& r) { PonerTexto(r.Contraseña, QStringLiteral("ñandú ÿ€")); }, true},
        {"password with a tab", [](RegGuardada& r) { r.Contraseña[3] = '\t'; }, false},
        {"password with DEL", [](RegGuardada& r) { r.Contraseña[0] = '\x7F'; }, false},
    };
    // Each case starts from a fresh sound record, so no change carries over to the next case, and
    // the case's name is printed with any failure.
    for (const Caso& c : casos) {
        RegGuardada r = Sana();
        c.cambio(r);
        EXPECT_EQ(PartidaJugable(r), c.jugable) << c.qué;
    }
}

TEST(ReanudableTest, AStrayByteInAnyFieldTheGameReadsDamagesTheRecord) {
    struct Campo {
        const char* nombre;
        // Returns a span over the field inside r, so a write through the span changes the record
        // itself.
        std::span<char> (*de)(RegGuardada&);
        bool número;
    };
    const Campo campos[] = {
        {"NúmPalabra", [](RegGuardada& r) { return std::span<char>(r.NúmPalabra); }, true},
        {"Modo", [](RegGuardada& r) { return std::span<char>(r.Modo); }, true},
        {"Alter", [](RegGuardada& r) { return std::span<char>(r.Alter); }, true},
        {"Tiempo", [](RegGuardada& r) { return std::span<char>(r.Tiempo); }, true},
        {"puntos", [](RegGuardada& r) { return std::span<char>(r.puntos); }, true},
        {"plenos", [](RegGuardada& r) { return std::span<char>(r.plenos); }, true},
        {"comodines", [](RegGuardada& r) { return std::span<char>(r.comodines); }, true},
        {"Aleator", [](RegGuardada& r) { return std::span<char>(r.Aleator); }, true},
        {"Alea", [](RegGuardada& r) { return std::span<char>(r.Alea); }, true},
        {"Contraseña", [](RegGuardada& r) { return std::span<char>(r.Contraseña); }, false},
    };
    // 0x81 is a code Windows-1252 leaves unused; 0xFF is "ÿ", a letter a player can type.
    struct Byte {
        char valor;
        bool tecleable;
    };
    const Byte bytes[] = {{'\x00', false}, {'\x81', false}, {'\xFF', true},
                          {'\x1F', false}, {'x', true},     {'.', true}};
    for (const Campo& c : campos) {
        for (const Byte& b : bytes) {
            // Each byte goes in at the first position and then at the last, with the rest of the
            // field as Sana wrote it.
            for (bool primero : {true, false}) {
                RegGuardada r = Sana();
                std::span<char> campo = c.de(r);
                (primero ? campo.front() : campo.back()) = b.valor;
                // The byte is printed through unsigned char, so 0x81 and 0xFF show as 129 and 255
                // rather than as negative numbers.
                EXPECT_EQ(PartidaJugable(r), !c.número && b.tecleable)
                    << c.nombre << " byte " << int(static_cast<unsigned char>(b.valor))
                    << (primero ? " first" : " last");
            }
        }
    }
}

TEST(ReanudableTest, EveryWildcardCountTheGameWritesReadsBack) {
    for (int n = 0; n <= 10; ++n) {
        RegGuardada r = Sana();
        // CampoComodines gives the text the game writes for n wildcards. For every n from 0 to 10
        // the record must pass and read back as exactly n.
        PonerBytes(r.comodines, CampoComodines(n));
        EXPECT_TRUE(PartidaJugable(r)) << n;
        EXPECT_EQ(LeerNúmeros(r).comodines, n);
    }
}

TEST(ReanudableTest, TheModeAndWordTellWhichPositionMustHoldAWord) {
    struct Caso {
        int modo, palabra, alter;
        bool castellana;
    };
    // Mode 1 has Spanish words up to 15 and English from 16, and mode 2 the reverse. Mode 3 is all
    // Spanish and mode 4 all English. Mode 5 is Spanish with step 1 and English with step 2.
    const Caso casos[] = {
        {1, 15, 0, true}, {1, 16, 0, false}, {2, 15, 0, false}, {2, 16, 0, true},
        {3, 30, 0, true}, {4, 3, 0, false},  {5, 7, 1, true},   {5, 7, 2, false},
    };
    for (const Caso& c : casos) {
        RegGuardada r = Sana();
        PonerNúmero(r.Modo, c.modo);
        PonerNúmero(r.NúmPalabra, c.palabra);
        // No plenos, so low word numbers such as 3 in mode 4 do not fail on the plenos limit.
        PonerNúmero(r.plenos, 0);
        PonerNúmero(r.Alter, c.alter);
        // Only the needed language's position is set to 1, and the other is 0.
        PonerNúmero(r.Aleator, c.castellana ? 1 : 0);
        PonerNúmero(r.Alea, c.castellana ? 0 : 1);
        EXPECT_TRUE(PartidaJugable(r)) << c.modo << " " << c.palabra;
        // The swap moves the 1 into the unneeded field and leaves the needed position at 0, so
        // only the choice of field decides the failure.
        std::swap(r.Aleator, r.Alea);
        EXPECT_FALSE(PartidaJugable(r)) << c.modo << " " << c.palabra;
    }
    // Mode 5 gives the language by the step: a step of 0 names none.
    RegGuardada r = Sana();
    PonerNúmero(r.Modo, 5);
    PonerNúmero(r.Alter, 0);
    PonerNúmero(r.Aleator, 1);
    // Both positions hold 1, so the step of 0 alone must make this record unplayable.
    PonerNúmero(r.Alea, 1);
    EXPECT_FALSE(PartidaJugable(r));
}

TEST(ReanudableTest, AnUnusedPositionNoStoreCanHoldReadsAsNone) {
    // Positions 0 to 4000 come back unchanged, and anything outside that range, above or negative,
    // comes back as 0.
    EXPECT_EQ(PosiciónGuardada(0), 0);
    EXPECT_EQ(PosiciónGuardada(4000), 4000);
    EXPECT_EQ(PosiciónGuardada(4001), 0);
    EXPECT_EQ(PosiciónGuardada(99999), 0);  // would wrap in 16 bits
    EXPECT_EQ(PosiciónGuardada(-7), 0);
}

}  // namespace
