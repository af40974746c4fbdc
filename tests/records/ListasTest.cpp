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

RegGuardada Guardada(const QString& nombre) {
    return prueba::Guardada{.nombre = nombre}.Registro();
}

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
            const std::int16_t c = LeerContador(kUltimo).value_or(0);
            ASSERT_TRUE(AñadirGuardada(Guardada(QString::fromLatin1(n)), c + 1));
        }
    }
    // The names of the live saved games, trimmed.
    QStringList lista() {
        QStringList nombres;
        const std::int16_t c = LeerCuentaViva<RegGuardada>(kUltimo, kGuardar).value_or(-1);
        ArchivoRegistros<RegGuardada> f(kGuardar);
        if (!f.Abrir()) return {QStringLiteral("?")};
        RegGuardada b;
        for (int i = 1; i <= c; ++i) {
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
    void SetUp() override {
        EnCarpeta::SetUp();
        escribir(kUltimo, FormaContador(0));
        escribir(kUltPart, FormaContador(0));
    }
};

TEST_F(ListasTest, SavedGamesAreAppendedAndDeleted) {
    guardar({"Ana", "Bea", "Carlos"});
    EXPECT_EQ(lista(), (QStringList{"Ana", "Bea", "Carlos"}));
    EXPECT_EQ(leer(kUltimo), QByteArray(" 3 \r\n"));
    EXPECT_EQ(leer(kGuardar).size(), 3 * 65);

    RegGuardada búfer;
    ASSERT_TRUE(QuitarGuardada(búfer, 2, 3));
    EXPECT_EQ(lista(), (QStringList{"Ana", "Carlos"}));
    EXPECT_EQ(Texto(búfer.Nombre).trimmed(), QStringLiteral("Carlos"));  // moved through it
    // The file keeps its size; slot 3 keeps its old record.
    const QByteArray todo = leer(kGuardar);
    ASSERT_EQ(todo.size(), 3 * 65);
    EXPECT_EQ(todo.mid(130, 64), Bytes(Guardada(QStringLiteral("Carlos"))));

    // Deleting the last one moves nothing.
    ASSERT_TRUE(QuitarGuardada(búfer, 2, 2));
    EXPECT_EQ(lista(), (QStringList{"Ana"}));
    EXPECT_EQ(leer(kGuardar), todo);
    EXPECT_EQ(leer(kUltimo), QByteArray(" 1 \r\n"));
}

TEST_F(ListasTest, ASavedGameGoesAfterTheLiveOnesNotAfterLeftoverCopies) {
    guardar({"Ana", "Bea", "Carlos"});
    RegGuardada búfer;
    ASSERT_TRUE(QuitarGuardada(búfer, 1, 3));
    guardar({"Dani"});
    EXPECT_EQ(lista(), (QStringList{"Bea", "Carlos", "Dani"}));
    EXPECT_EQ(leer(kGuardar).size(), 3 * 65);
}

TEST_F(ListasTest, AFailedAppendNeverLosesAnEarlierGame) {
    guardar({"Ana", "Bea"});
    const QByteArray antes = leer(kGuardar);
    for (int paso = 1; paso <= 2; ++paso) {
        DiscoAveriado disco(paso);
        EXPECT_FALSE(AñadirGuardada(Guardada(QStringLiteral("Carlos")), 3)) << paso;
        EXPECT_EQ(disco.escrituras, paso);  // nothing after the failing step
        EXPECT_EQ(lista(), (QStringList{"Ana", "Bea"})) << paso;
        EXPECT_EQ(leer(kGuardar).left(130), antes);
    }
}

TEST_F(ListasTest, AFailedDeleteLeavesTheOldListWhole) {
    guardar({"Ana", "Bea", "Carlos"});
    const QByteArray antes = leer(kGuardar);
    for (int paso = 1; paso <= 2; ++paso) {
        DiscoAveriado disco(paso);
        RegGuardada búfer;
        EXPECT_FALSE(QuitarGuardada(búfer, 1, 3)) << paso;
        EXPECT_EQ(lista(), (QStringList{"Ana", "Bea", "Carlos"})) << paso;
        EXPECT_EQ(leer(kGuardar), antes) << paso;
    }
}

TEST_F(ListasTest, AFinishedGameGoesOnTopAndTheListKeepsTen) {
    RegÚltima búfer;
    std::int16_t UltPart = -1;
    ASSERT_TRUE(AñadirÚltimaArriba(búfer, Última(6), UltPart));
    EXPECT_EQ(UltPart, 1);
    EXPECT_EQ(últimas(), (QStringList{"6"}));
    for (int palabra = 7; palabra <= 16; ++palabra) {
        ASSERT_TRUE(AñadirÚltimaArriba(búfer, Última(palabra), UltPart));
    }
    EXPECT_EQ(UltPart, 10);
    EXPECT_EQ(últimas(), (QStringList{"16", "15", "14", "13", "12", "11", "10", "9", "8", "7"}));
    // The oldest was pushed into slot 11, which nothing lists.
    const QByteArray todo = leer(kPart);
    ASSERT_EQ(todo.size(), 11 * 57);
    EXPECT_EQ(todo.mid(10 * 57, 53), Bytes(Última(6)));
    EXPECT_EQ(Bytes(búfer), Bytes(Última(16)));
}

TEST_F(ListasTest, AFinishedGameStopsAtTheFailingStep) {
    RegÚltima búfer;
    std::int16_t UltPart = 0;
    ASSERT_TRUE(AñadirÚltimaArriba(búfer, Última(6), UltPart));
    ASSERT_TRUE(AñadirÚltimaArriba(búfer, Última(7), UltPart));
    // Writes: record 2 to slot 3, record 1 to slot 2, the count, the new record 1.
    struct Caso {
        int paso;
        QStringList lista;
    };
    const Caso casos[] = {
        {1, {"7", "6"}},
        {2, {"7", "6"}},
        {3, {"7", "7"}},  // moved, not yet counted: the list shows the newest twice
        {4, {"7", "7", "6"}},
    };
    const QByteArray partAntes = leer(kPart);
    const QByteArray cuentaAntes = leer(kUltPart);
    for (const Caso& c : casos) {
        escribir(kPart, partAntes);
        escribir(kUltPart, cuentaAntes);
        DiscoAveriado disco(c.paso);
        EXPECT_FALSE(AñadirÚltimaArriba(búfer, Última(8), UltPart)) << c.paso;
        EXPECT_EQ(disco.escrituras, c.paso);
        EXPECT_EQ(últimas(), c.lista) << c.paso;
    }
}

}  // namespace
