/*
 * Tests the saved-game list and the last-games list through their writers. AñadirGuardada puts a
 * game after the live ones, drops leftover copies and rewrites the count. QuitarGuardada removes
 * one game by its position, and only when it is given the count that the list holds. A change that
 * fails at any of its first fourteen disk steps leaves every data file as it was, with no extra
 * file. AñadirÚltimaArriba puts the newest game first and keeps ten.
 */
#include <QDir>
#include <functional>

#include "records/ArchivoRegistros.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/Listas.h"
#include "tests/harness/DiscoAveriado.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/records/Guardada.h"

namespace {

using namespace registros;
using prueba::Bytes;
using prueba::DiscoAveriado;

// Every field takes the defaults of prueba::Guardada except the name.
RegGuardada Guardada(const QString& nombre) {
    return prueba::Guardada{.nombre = nombre}.Registro();
}

// The word is the field that últimas() lists, so it tells the records apart.
RegÚltima Última(int palabra) {
    RegÚltima r;
    PonerNúmero(r.Palabra, palabra);
    PonerTexto(r.Nombre, QStringLiteral("Ana"));
    return r;
}

class ListasTest : public prueba::EnCarpeta {
  protected:
    // Saves the games in order, through the append rule.
    void guardar(std::initializer_list<const char*> nombres) {
        for (const char* n : nombres) {
            std::int16_t último = 0;
            ASSERT_TRUE(AñadirGuardada(Guardada(QString::fromLatin1(n)), último));
            // After each save, the count file holds the count that was returned in último.
            EXPECT_EQ(LeerContador(kUltimo), último);
        }
    }
    // The names of the live saved games, trimmed.
    QStringList lista() {
        QStringList nombres;
        // An unreadable count becomes -1, so the loop does not run and the list comes back empty.
        const std::int16_t c = LeerCuentaViva<RegGuardada>(kUltimo, kGuardar).value_or(-1);
        ArchivoRegistros<RegGuardada> f(kGuardar);
        if (!f.Abrir()) return {QStringLiteral("?")};
        RegGuardada b;
        for (int i = 1; i <= c; ++i) {
            // Positions are 1-based, up to the live count.
            if (!f.Leer(i, b)) return {QStringLiteral("?")};
            nombres << Texto(b.Nombre).trimmed();
        }
        return nombres;
    }
    QStringList últimas() {
        QStringList palabras;
        const std::int16_t c = LeerCuentaViva<RegÚltima>(kUltPart, kPart).value_or(-1);
        ArchivoRegistros<RegÚltima> f(kPart);
        if (!f.Abrir()) return {QStringLiteral("?")};
        RegÚltima b;
        for (int i = 1; i <= c; ++i) {
            if (!f.Leer(i, b)) return {QStringLiteral("?")};
            palabras << Texto(b.Palabra).trimmed();
        }
        return palabras;
    }
    // Both count files start at 0, so every test begins with two empty lists and no data files.
    void SetUp() override {
        EnCarpeta::SetUp();
        escribir(kUltimo, FormaContador(0));
        escribir(kUltPart, FormaContador(0));
    }
};

TEST_F(ListasTest, SavedGamesAreAppendedAndDeletedAndTheFileKeepsOnlyTheLiveOnes) {
    guardar({"Ana", "Bea", "Carlos"});
    EXPECT_EQ(lista(), (QStringList{"Ana", "Bea", "Carlos"}));
    EXPECT_EQ(leer(kUltimo), QByteArray(" 3 \r\n"));
    const QByteArray tres = leer(kGuardar);
    // Three saved games take 3 × 65 bytes: each record is followed by its closing blank.
    EXPECT_EQ(tres.size(), 3 * 65);
    // The second slot, at offset 65, holds Bea's record and its blank.
    EXPECT_EQ(tres.mid(65, 65), Bytes(Guardada(QStringLiteral("Bea"))) + ' ');

    // Removing position 2 of 3 joins slot 1 and slot 3, at offsets 0 and 130.
    ASSERT_TRUE(QuitarGuardada(2, 3));
    EXPECT_EQ(lista(), (QStringList{"Ana", "Carlos"}));
    EXPECT_EQ(leer(kGuardar), tres.left(65) + tres.mid(130));

    // The count is now 2, and that must be passed, or the delete is refused.
    ASSERT_TRUE(QuitarGuardada(2, 2));
    EXPECT_EQ(lista(), (QStringList{"Ana"}));
    EXPECT_EQ(leer(kGuardar), tres.left(65));
    EXPECT_EQ(leer(kUltimo), QByteArray(" 1 \r\n"));
}

TEST_F(ListasTest, ADeleteIsRefusedWhenTheListChangedSinceItWasShown) {
    guardar({"Ana", "Bea"});
    const QByteArray antes = leer(kGuardar);
    // A count of 3 or 1 does not match the two held, and positions 0 and 3 fall outside 1..2. Each
    // delete is refused, and the file and the list stay unchanged.
    for (auto [s, c] : {std::pair{1, 3}, {1, 1}, {0, 2}, {3, 2}}) {
        EXPECT_FALSE(QuitarGuardada(static_cast<std::int16_t>(s), static_cast<std::int16_t>(c)));
        EXPECT_EQ(leer(kGuardar), antes);
        EXPECT_EQ(lista(), (QStringList{"Ana", "Bea"}));
    }
}

TEST_F(ListasTest, ASavedGameGoesAfterTheLiveOnesAndLeftoverCopiesLeave) {
    // An earlier version kept deleted games' copies past the count.
    guardar({"Ana", "Bea", "Carlos"});
    // A count of 2 over three slots hides Carlos, as a leftover copy.
    escribir(kUltimo, FormaContador(2));
    EXPECT_EQ(lista(), (QStringList{"Ana", "Bea"}));
    guardar({"Dani"});
    EXPECT_EQ(lista(), (QStringList{"Ana", "Bea", "Dani"}));
    // Dani takes Carlos's slot, so the file keeps three slots and not four.
    EXPECT_EQ(leer(kGuardar).size(), 3 * 65);
}

TEST_F(ListasTest, AFailedChangeLeavesTheOldListWholeAndNothingBehind) {
    // Fourteen steps come before the change is decided: four for each new file, a folder
    // sync, four for the mark and its folder sync.
    guardar({"Ana", "Bea", "Carlos"});
    RegÚltima primera;
    std::int16_t cuenta = 0;
    // One last game exists, so the part files are among the data files that a failed change must
    // keep.
    ASSERT_TRUE(AñadirÚltimaArriba(primera, Última(6), cuenta));
    const QByteArray guardadas = leer(kGuardar), ultimo = leer(kUltimo);
    const QByteArray part = leer(kPart), ultPart = leer(kUltPart);
    const std::function<bool()> operaciones[] = {
        [] {
            std::int16_t último = 0;
            return AñadirGuardada(Guardada(QStringLiteral("Dani")), último);
        },
        [] { return QuitarGuardada(2, 3); },
        [] {
            RegÚltima búfer;
            std::int16_t UltPart = 0;
            return AñadirÚltimaArriba(búfer, Última(7), UltPart);
        },
    };
    for (std::size_t op = 0; op < std::size(operaciones); ++op) {
        for (int paso = 1; paso <= 14; ++paso) {
            SCOPED_TRACE(testing::Message() << op << ' ' << paso);
            // The fault is set at step paso of the operation; each of the three operations is
            // tried at steps 1 to 14.
            DiscoAveriado disco(paso);
            EXPECT_FALSE(operaciones[op]());
            EXPECT_EQ(leer(kGuardar), guardadas);
            EXPECT_EQ(leer(kUltimo), ultimo);
            EXPECT_EQ(leer(kPart), part);
            EXPECT_EQ(leer(kUltPart), ultPart);
            // Only the four data files may remain; any mark or temporary file left behind would
            // raise the count.
            EXPECT_EQ(QDir().entryList(QDir::Files | QDir::System).size(), 4);
        }
    }
}

TEST_F(ListasTest, AFinishedGameGoesOnTopAndTheListKeepsTen) {
    RegÚltima búfer;
    // UltPart starts at -1, so the check that follows shows that the call sets it.
    std::int16_t UltPart = -1;
    ASSERT_TRUE(AñadirÚltimaArriba(búfer, Última(6), UltPart));
    EXPECT_EQ(UltPart, 1);
    EXPECT_EQ(últimas(), (QStringList{"6"}));
    for (int palabra = 7; palabra <= 16; ++palabra) {
        ASSERT_TRUE(AñadirÚltimaArriba(búfer, Última(palabra), UltPart));
    }
    EXPECT_EQ(UltPart, 10);
    // Eleven games went in; the newest comes first and word 6 has dropped off.
    EXPECT_EQ(últimas(), (QStringList{"16", "15", "14", "13", "12", "11", "10", "9", "8", "7"}));
    // The oldest left the file.
    const QByteArray todo = leer(kPart);
    // Ten slots of 57 bytes each, with the 53-byte record at the start of each slot.
    ASSERT_EQ(todo.size(), 10 * 57);
    EXPECT_EQ(todo.mid(9 * 57, 53), Bytes(Última(7)));
    // The buffer ends holding the record that was added last.
    EXPECT_EQ(Bytes(búfer), Bytes(Última(16)));
}

}  // namespace
