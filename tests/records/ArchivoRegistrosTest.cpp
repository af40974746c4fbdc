/*
 * Tests of the fixed-slot record files and the per-mode tables. ArchivoRegistros opens a file,
 * counts its records and reads them by slot number, and EscribirRanura writes one slot, growing
 * the file as needed. RegistrosEnTamaño is the arithmetic behind the record count.
 * ArchivosDelModo, NombreDeModo and TextoDeTiempo map a mode or a time to its files, its name and
 * its text.
 */
#include <QFileInfo>

#include "records/ArchivoRegistros.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/Listas.h"
#include "records/Modos.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/records/Guardada.h"

namespace {

using namespace registros;
using prueba::Bytes;

class ArchivoRegistrosTest : public prueba::EnCarpeta {};

// Every field but the points is the same, so records built here differ in their bytes only by
// their points.
RegCuadro Lugar(int puntos) {
    RegCuadro r;
    PonerNúmero(r.puntos, puntos);
    PonerTexto(r.Nombre, QStringLiteral("Ana"));
    PonerNúmero(r.plenos, 3);
    PonerTexto(r.Tiempo, QStringLiteral("Indefinido"));
    PonerTexto(r.Fecha, QStringLiteral("1-1-2026"));
    return r;
}

TEST_F(ArchivoRegistrosTest, AMissingFileReadsAsEmptyAndIsNotMade) {
    ArchivoRegistros<RegCuadro> f(QStringLiteral("Cas.rnd"));
    ASSERT_TRUE(f.Abrir());
    EXPECT_EQ(f.Registros(), 0);
    RegCuadro b;
    EXPECT_FALSE(f.Leer(1, b));  // nothing to read in an empty file
    f.Cerrar();
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Cas.rnd")));
}

TEST_F(ArchivoRegistrosTest, RecordsLieInTheirSlotsAndTheWriteTestGrowsTheFile) {
    // A RegCuadro takes 41 bytes and its slot 42: the record and one space of filler. Two slots
    // are written here, 84 bytes.
    escribir(QStringLiteral("IyC.rnd"), Bytes(Lugar(100)) + ' ' + Bytes(Lugar(90)) + ' ');
    // Slot 12, past the end: the file grows over the slots between with zero bytes.
    ASSERT_TRUE(EscribirRanura(QStringLiteral("IyC.rnd"), 12, Lugar(5)));
    ArchivoRegistros<RegCuadro> f(QStringLiteral("IyC.rnd"));
    ASSERT_TRUE(f.Abrir());
    // Slots 3 to 11 were never written, yet they count, because the zero bytes fill them whole.
    EXPECT_EQ(f.Registros(), 12);
    RegCuadro b;
    ASSERT_TRUE(f.Leer(2, b));
    EXPECT_EQ(Bytes(b), Bytes(Lugar(90)));
    ASSERT_TRUE(f.Leer(12, b));
    EXPECT_EQ(Número(b.puntos), 5);
    // Slots are numbered from 1, so 0 and 13 both lie outside a 12-slot file.
    EXPECT_FALSE(f.Leer(13, b));
    EXPECT_FALSE(f.Leer(0, b));
    EXPECT_EQ(Número(b.puntos), 5);  // a failed read leaves the buffer as it was
    f.Cerrar();

    const QByteArray todo = leer(QStringLiteral("IyC.rnd"));
    ASSERT_EQ(todo.size(), 12 * 42);
    EXPECT_EQ(todo.left(84), Bytes(Lugar(100)) + ' ' + Bytes(Lugar(90)) + ' ');
    // Bytes 84 to 461 are the nine slots 3 to 11.
    EXPECT_EQ(todo.mid(84, 9 * 42), QByteArray(9 * 42, '\0'));
    EXPECT_EQ(todo.mid(11 * 42), Bytes(Lugar(5)) + ' ');
    // Written again, slot 12 is replaced and nothing else moves.
    ASSERT_TRUE(EscribirRanura(QStringLiteral("IyC.rnd"), 12, Lugar(7)));
    EXPECT_EQ(leer(QStringLiteral("IyC.rnd")), todo.left(11 * 42) + Bytes(Lugar(7)) + ' ');
}

TEST_F(ArchivoRegistrosTest, ARecordCountsOnlyWhenItsFieldsAreWhole) {
    // Arguments are the size, the slot and the record. 128 bytes hold one 65-byte slot and 63
    // more, one short of a record, so the count is 1.
    EXPECT_EQ(RegistrosEnTamaño(0, 65, 64), 0);
    EXPECT_EQ(RegistrosEnTamaño(63, 65, 64), 0);
    EXPECT_EQ(RegistrosEnTamaño(64, 65, 64), 1);  // a last slot without its filler
    EXPECT_EQ(RegistrosEnTamaño(65, 65, 64), 1);
    EXPECT_EQ(RegistrosEnTamaño(65 + 63, 65, 64), 1);
    EXPECT_EQ(RegistrosEnTamaño(3 * 65, 65, 64), 3);
}

TEST_F(ArchivoRegistrosTest, EachModeHasItsBoardCountAndBuffer) {
    struct Caso {
        int modo;
        const char* tablero;
        const char* contador;
        std::size_t búfer;  // in Búferes::Cuadros
        const char16_t* nombre;
    };
    // The buffer index is always the mode minus one.
    const Caso casos[] = {
        {1, "CeI.rnd", "UltCeI.dat", 0, u"Castellano e inglés"},
        {2, "IyC.rnd", "UltIyC.dat", 1, u"Inglés y castellano"},
        {3, "Cas.rnd", "UltCas.dat", 2, u"Castellano"},
        {4, "Ingl.rnd", "UltIng.dat", 3, u"Inglés"},
        {5, "CoI.rnd", "UltCoI.dat", 4, u"Castellano o inglés"},
    };
    for (const Caso& c : casos) {
        const ArchivosDeModo* a = ArchivosDelModo(c.modo);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->tablero, QLatin1String(c.tablero));
        EXPECT_EQ(a->contador, QLatin1String(c.contador));
        EXPECT_EQ(a->búfer, c.búfer);
        EXPECT_EQ(NombreDeModo(c.modo), QString::fromUtf16(c.nombre));
    }
    // Modes outside 1 to 5 have no files and no name.
    for (int fuera : {0, 6, -1}) {
        EXPECT_EQ(ArchivosDelModo(fuera), nullptr);
        EXPECT_EQ(NombreDeModo(fuera), std::nullopt);
    }
    EXPECT_EQ(TextoDeTiempo(1), QStringLiteral("1 minuto"));
    EXPECT_EQ(TextoDeTiempo(4), QStringLiteral("4 minutos"));
    EXPECT_EQ(TextoDeTiempo(60), QStringLiteral("Indefinido"));
    // A time with no text, such as 5, gives nullopt rather than a default.
    EXPECT_EQ(TextoDeTiempo(5), std::nullopt);
}

}  // namespace
