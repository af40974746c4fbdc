// Counts that cannot be trusted: whatever a count file holds, no record is overwritten,
// hidden or listed twice by any writer.

#include <functional>
#include <optional>

#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/ListaContada.h"
#include "records/Listas.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/records/Guardada.h"

namespace {

using namespace registros;
using prueba::Bytes;

// Fixture for count files that disagree with the records held.
class ListaContadaTest : public prueba::EnCarpeta {
  protected:
    // The names of the live records of a list, and whether the file holds only them.
    QStringList nombres(const Lista& l, int desde, int ancho) {
        // An unreadable list becomes the single name "?", which differs from any expected list of
        // names.
        const std::optional<ListaLeída> leída = LeerLista(l);
        if (!leída) return {QStringLiteral("?")};
        QStringList r;
        for (int i = 0; i < leída->vivos; ++i)
            r << QString::fromLatin1(leída->bytes.mid(i * l.ranura + desde, ancho)).trimmed();
        return r;
    }
};

// Only the name is filled, which is all that nombres reads.
RegGuardada Guardada(const char* nombre) {
    RegGuardada r;
    PonerTexto(r.Nombre, QString::fromLatin1(nombre));
    return r;
}
RegCuadro Lugar(int puntos, const char* nombre) {
    RegCuadro r;
    PonerNúmero(r.puntos, puntos);
    PonerTexto(r.Nombre, QString::fromLatin1(nombre));
    return r;
}
RegÚltima Última(const char* nombre) {
    RegÚltima r;
    PonerTexto(r.Nombre, QString::fromLatin1(nombre));
    return r;
}
template <class R>
QByteArray Ranura(const R& r) {
    // Pads the record with blanks up to the slot width R::Ranura, matching the layout in the file.
    return Bytes(r) + QByteArray(R::Ranura - static_cast<int>(sizeof(R)), ' ');
}

// Each writer runs against every count form, with a file that holds A, B and C. Only a count below
// the records held is believed. A missing, negative, non-numeric, out-of-range or too-large count
// leaves all three listed. After the change, the listed names must match the expectation, and the
// file size must be exactly names times slot width, so no copy outlives the count.
TEST_F(ListaContadaTest, NoCountLetsAWriterOverwriteHideOrRepeatARecord) {
    // The file holds A, B and C; the count says...
    struct Cuenta {
        const char* nombre;
        std::optional<QByteArray> bytes;
        QStringList vivos;
    };
    // For example, a count of 7 over three slots lists three, and a count of 2 lists A and B,
    // leaving C as a stale copy.
    const Cuenta cuentas[] = {
        {"missing", std::nullopt, {"A", "B", "C"}},
        {"negative", QByteArray("-1"), {"A", "B", "C"}},
        {"not a number", QByteArray("abc"), {"A", "B", "C"}},
        {"above 32767", QByteArray("99999"), {"A", "B", "C"}},
        {"above the records held", FormaContador(7), {"A", "B", "C"}},
        {"the records held", FormaContador(3), {"A", "B", "C"}},
        // An earlier version kept C as a copy past the count: it stays out.
        {"below the records held", FormaContador(2), {"A", "B"}},
    };
    struct Operación {
        const char* nombre;
        Lista lista;
        int desde, ancho;
        QByteArray archivo;
        // Takes the number of records the list showed, as a screen would pass it to a delete.
        std::function<bool(std::int16_t vivos)> hacer;
        // Maps the names listed before the change to the names expected after it.
        std::function<QStringList(QStringList)> después;
    };
    const Operación operaciones[] = {
        {"save", ListaGuardadas(), 19, 14,
         Ranura(Guardada("A")) + Ranura(Guardada("B")) + Ranura(Guardada("C")),
         [](std::int16_t) {
             // The new count comes back through último, which this test does not check.
             std::int16_t último = 0;
             return AñadirGuardada(Guardada("D"), último);
         },
         [](QStringList l) { return l << "D"; }},
        {"resume", ListaGuardadas(), 19, 14,
         Ranura(Guardada("A")) + Ranura(Guardada("B")) + Ranura(Guardada("C")),
         [](std::int16_t vivos) { return QuitarGuardada(1, vivos); },
         [](QStringList l) { return l.mid(1); }},
        {"ranking", ListaCuadro(*ArchivosDelModo(1)), 4, 14,
         Ranura(Lugar(300, "A")) + Ranura(Lugar(200, "B")) + Ranura(Lugar(100, "C")),
         [](std::int16_t) {
             RegCuadro R;
             std::int16_t N = 0, Posición = 0, puntosCua = 0;
             // 250 falls between 300 and 200, so the expected list puts D at index 1.
             return ClasificarEnCuadro(*ArchivosDelModo(1), R, Lugar(250, "D"), N, Posición,
                                       puntosCua);
         },
         [](QStringList l) { return l.insert(1, "D"), l; }},
        {"last games", ListaÚltimas(), 7, 14,
         Ranura(Última("A")) + Ranura(Última("B")) + Ranura(Última("C")),
         [](std::int16_t) {
             RegÚltima búfer;
             std::int16_t UltPart = 0;
             return AñadirÚltimaArriba(búfer, Última("D"), UltPart);
         },
         [](QStringList l) { return l.prepend("D"), l; }},
    };
    for (const Operación& op : operaciones) {
        for (const Cuenta& c : cuentas) {
            SCOPED_TRACE(testing::Message() << op.nombre << ", count " << c.nombre);
            // Each round rewrites the data file and removes the count, so no earlier round leaks
            // into the next.
            escribir(op.lista.archivo, op.archivo);
            QFile::remove(op.lista.contador);
            if (c.bytes) escribir(op.lista.contador, *c.bytes);
            EXPECT_EQ(nombres(op.lista, op.desde, op.ancho), c.vivos);
            // The shown count is passed on as int16, the counter's own type.
            ASSERT_TRUE(op.hacer(static_cast<std::int16_t>(c.vivos.size())));
            const QStringList después = op.después(c.vivos);
            EXPECT_EQ(nombres(op.lista, op.desde, op.ancho), después);
            // The file must shrink or grow to exactly the live slots.
            EXPECT_EQ(leer(op.lista.archivo).size(), después.size() * op.lista.ranura);
        }
    }
}

// A mode-2 board whose content, not its count, decides how many places are live.
TEST_F(ListaContadaTest, ABoardWhoseCountCannotBeTrustedListsOnlyItsPlaces) {
    const Lista l = ListaCuadro(*ArchivosDelModo(2));
    // A blanked slot is 42 blanks, the width of a board slot.
    const QByteArray blanco = QByteArray(42, ' ');
    // Slots 1 and 2 are places, slots 3 to 11 are zero bytes (nine slots), and slot 12 holds a
    // place. Only the first two are listed, whatever the count says.
    const QByteArray dos = Ranura(Lugar(300, "A")) + Ranura(Lugar(200, "B"));
    // Two places, the zero bytes the write test leaves, and its slot 12.
    const QByteArray probado = dos + QByteArray(9 * 42, '\0') + Ranura(Lugar(90, "Z"));
    // A reset board: ten blanked places, then the place a full board had pushed out.
    const QByteArray restablecido = blanco.repeated(10) + Ranura(Lugar(90, "Y"));
    struct Caso {
        const char* nombre;
        QByteArray tablero;
        std::optional<QByteArray> cuenta;
        QStringList vivos;
    };
    // Even a count of 10 over a reset board lists nothing, because the blanked first slot ends the
    // board. Eleven places with no count list only ten, and K, the eleventh, stays out.
    const Caso casos[] = {
        {"write test, count missing", probado, std::nullopt, {"A", "B"}},
        {"write test, count not a number", probado, QByteArray("x"), {"A", "B"}},
        {"write test, count past the places", probado, FormaContador(11), {"A", "B"}},
        {"write test, count right", probado, FormaContador(2), {"A", "B"}},
        {"reset, count missing", restablecido, std::nullopt, {}},
        {"reset, count 10", restablecido, FormaContador(10), {}},
        {"eleven places, count missing",
         dos.repeated(5) + Ranura(Lugar(50, "K")),
         std::nullopt,
         {"A", "B", "A", "B", "A", "B", "A", "B", "A", "B"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        escribir(l.archivo, c.tablero);
        QFile::remove(l.contador);
        if (c.cuenta) escribir(l.contador, *c.cuenta);
        EXPECT_EQ(nombres(l, 4, 14), c.vivos);
        // The live count agrees with the names listed, so callers that size their loops by it see
        // the same places.
        EXPECT_EQ(LeerCuentaViva<RegCuadro>(l.contador, l.archivo), c.vivos.size());
    }
}

}  // namespace

// A place with damaged points is still listed and keeps the places after it. Only a fully blanked
// slot ends the board.
TEST_F(ListaContadaTest, ADamagedPlaceNeitherHidesNorDropsThePlacesAfterIt) {
    const Lista l = ListaCuadro(*ArchivosDelModo(3));
    // Overwrites the first four bytes of A's slot, the field before the name at offset 4. Each
    // test value is four bytes long, so the slot keeps its width.
    const auto dañado = [](const QByteArray& tiluks) {
        QByteArray r = Ranura(Lugar(300, "A"));
        return r.replace(0, 4, tiluks);
    };
    const QByteArray resto = Ranura(Lugar(200, "B")) + Ranura(Lugar(100, "C"));
    struct Caso {
        const char* nombre;
        QByteArray tablero;
        QStringList vivos;
    };
    // Digits followed by letters and a lone sign are damaged forms too, and must not end the
    // board.
    const Caso casos[] = {
        {"letters", dañado("x!?#") + resto, {"A", "B", "C"}},
        {"high bytes", dañado("\xff\xfe\x01\x7f") + resto, {"A", "B", "C"}},
        {"digits then letters", dañado("12ab") + resto, {"A", "B", "C"}},
        {"a lone sign", dañado(" -  ") + resto, {"A", "B", "C"}},
        // A blanked place is the reset's: the board ends there.
        {"blanked", QByteArray(42, ' ') + resto, {}},
    };
    for (const Caso& c : casos) {
        // Each board is tried with no count and with a count of 3 that matches its slots.
        for (const std::optional<QByteArray>& cuenta :
             {std::optional<QByteArray>(), std::optional(FormaContador(3))}) {
            SCOPED_TRACE(testing::Message() << c.nombre << (cuenta ? ", count 3" : ", no count"));
            escribir(l.archivo, c.tablero);
            QFile::remove(l.contador);
            if (cuenta) escribir(l.contador, *cuenta);
            EXPECT_EQ(nombres(l, 4, 14), c.vivos);
            EXPECT_EQ(LeerCuentaViva<RegCuadro>(l.contador, l.archivo), c.vivos.size());
            // The next ranking keeps every place the board listed; a damaged place's tiluks
            // count for less than the new place's.
            RegCuadro R;
            std::int16_t N = 0, Posición = 0, puntosCua = 0;
            // 250 is ranked against a board whose first place is damaged, or against a blanked
            // board.
            ASSERT_TRUE(ClasificarEnCuadro(*ArchivosDelModo(3), R, Lugar(250, "D"), N, Posición,
                                           puntosCua));
            // D goes first in every case, so a damaged place ranks below 250, and the places after
            // it remain.
            EXPECT_EQ(nombres(l, 4, 14), QStringList{"D"} + c.vivos);
        }
    }
}
