// Odd things in a data file's place never stop the game: a huge sparse file is read only as far
// as its list goes, and what is not a regular file reads as a damaged one, at once.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <optional>

#include "records/ArchivoRegistros.h"
#include "records/Cambio.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/ListaContada.h"
#include "records/Listas.h"
#include "tests/harness/EnCarpeta.h"

namespace {

using namespace registros;

// Runs a step in a process of its own, so that a step that blocks or aborts is found out
// instead of stopping the suite: what the step returned, or nothing when it did not end by
// itself (blocked past the alarm) or threw (a failed allocation).
std::optional<bool> Paso(const std::function<bool()>& paso) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::alarm(20);
        try {
            ::_exit(paso() ? 1 : 0);
        } catch (...) {
            ::_exit(2);
        }
    }
    int estado = 0;
    if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return std::nullopt;
    return WEXITSTATUS(estado) == 1;
}

RegCuadro Lugar(int puntos, const char* nombre) {
    RegCuadro r;
    PonerNúmero(r.puntos, puntos);
    PonerTexto(r.Nombre, QString::fromLatin1(nombre));
    return r;
}

template <class R>
QByteArray Ranura(const R& r) {
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof(R)) +
           QByteArray(R::Ranura - static_cast<int>(sizeof(R)), ' ');
}

class ArchivoRaroTest : public prueba::EnCarpeta {
  protected:
    static void Agrandar(const QString& nombre, qint64 tamaño) {
        ASSERT_EQ(::truncate(QFile::encodeName(nombre).constData(), tamaño), 0);
    }
};

constexpr qint64 k40GB = qint64{40} << 30;

TEST_F(ArchivoRaroTest, AHugeSparseFileIsReadOnlyAsFarAsItsListGoes) {
    const ArchivosDeModo& cas = *ArchivosDelModo(3);
    const QByteArray tres =
        Ranura(Lugar(300, "A")) + Ranura(Lugar(200, "B")) + Ranura(Lugar(100, "C"));
    const auto tablero = [&] {
        escribir(cas.tablero, tres);
        Agrandar(cas.tablero, k40GB);
        QFile::remove(cas.contador);
    };
    const auto vivos = [&] { return LeerCuentaViva(ListaCuadro(cas)) == 3; };

    tablero();
    EXPECT_EQ(Paso(vivos), true);
    EXPECT_EQ(Paso([&] {
                  const std::optional<ListaLeída> leída = LeerLista(ListaCuadro(cas));
                  return leída && leída->bytes == tres + QByteArray(9 * 42, '\0');
              }),
              true);

    // A ranking keeps the places; the reset keeps slots 11 and 12, and the write test the
    // whole board: nothing of them lies past slot 12.
    EXPECT_EQ(Paso([&] {
                  RegCuadro R;
                  std::int16_t N = 0, P = 0, pc = 0;
                  return ClasificarEnCuadro(cas, R, Lugar(250, "D"), N, P, pc) && N == 4;
              }),
              true);
    EXPECT_EQ(leer(cas.tablero).size(), 4 * 42);
    tablero();
    EXPECT_EQ(Paso([&] {
                  RegCuadro R;
                  return RestablecerCuadro(cas, R);
              }),
              true);
    EXPECT_EQ(leer(cas.tablero).size(), 12 * 42);
    tablero();
    EXPECT_EQ(Paso([&] { return EscribirRanura(cas.tablero, 12, Lugar(90, "Z")); }), true);
    EXPECT_EQ(leer(cas.tablero), tres + QByteArray(8 * 42, '\0') + Ranura(Lugar(90, "Z")));

    // The saved games and the last games read no more than their lists hold.
    escribir(kGuardar, {});
    Agrandar(kGuardar, k40GB);
    EXPECT_EQ(Paso([] { return LeerCuentaViva(ListaGuardadas()) == 32767; }), true);
    EXPECT_EQ(Paso([] { return LeerLista(ListaGuardadas())->bytes.size() == 32767 * 65; }), true);
    escribir(kPart, {});
    Agrandar(kPart, k40GB);
    EXPECT_EQ(Paso([] {
                  RegÚltima b, nueva;
                  std::int16_t UltPart = 0;
                  return AñadirÚltimaArriba(b, nueva, UltPart) && UltPart == 10;
              }),
              true);
    EXPECT_EQ(leer(kPart).size(), 10 * 57);
}

TEST_F(ArchivoRaroTest, WhatIsNotARegularFileReadsAsDamagedAndNeverBlocks) {
    struct Raro {
        const char* nombre;
        std::function<void(const QByteArray& ruta)> poner;
    };
    const Raro raros[] = {
        {"a FIFO", [](const QByteArray& r) { ASSERT_EQ(::mkfifo(r.constData(), 0600), 0); }},
        {"a folder", [](const QByteArray& r) { ASSERT_EQ(::mkdir(r.constData(), 0700), 0); }},
        {"a link to a device",
         [](const QByteArray& r) { ASSERT_EQ(::symlink("/dev/zero", r.constData()), 0); }},
    };
    const ArchivosDeModo& cas = *ArchivosDelModo(3);
    const ArchivosDeModo& iyc = *ArchivosDelModo(2);
    struct Lectura {
        const char* nombre;
        QString archivo;
        std::function<bool()> leer;  // true when it read the file as readable
    };
    const Lectura lecturas[] = {
        {"the board's places", cas.tablero,
         [&] { return LeerCuentaViva(ListaCuadro(cas)).has_value(); }},
        {"the board's screen", cas.tablero,
         [&] { return ArchivoRegistros<RegCuadro>(cas.tablero).Abrir(); }},
        {"a ranking", cas.tablero,
         [&] {
             RegCuadro R;
             std::int16_t N = 0, P = 0, pc = 0;
             return ClasificarEnCuadro(cas, R, Lugar(250, "D"), N, P, pc);
         }},
        {"a reset", cas.tablero,
         [&] {
             RegCuadro R;
             return RestablecerCuadro(cas, R);
         }},
        {"the write test", iyc.tablero,
         [&] { return EscribirRanura(iyc.tablero, 12, Lugar(90, "Z")); }},
        {"the board's count", cas.contador, [&] { return LeerContador(cas.contador).has_value(); }},
        {"the saved games' count", kGuardar,
         [] { return LeerCuentaViva(ListaGuardadas()).has_value(); }},
        {"the resume dialog", kGuardar,
         [] { return ArchivoRegistros<RegGuardada>(kGuardar).Abrir(); }},
        {"a save", kGuardar,
         [] {
             std::int16_t último = 0;
             return AñadirGuardada(RegGuardada{}, último);
         }},
        {"a resume", kGuardar, [] { return QuitarGuardada(1, 1); }},
        {"the last games' screen", kPart,
         [] { return LeerCuentaViva(ListaÚltimas()).has_value(); }},
        {"a game's end", kPart,
         [] {
             RegÚltima b, nueva;
             std::int16_t UltPart = 0;
             return AñadirÚltimaArriba(b, nueva, UltPart);
         }},
    };
    for (const Raro& raro : raros) {
        for (const Lectura& l : lecturas) {
            SCOPED_TRACE(testing::Message() << raro.nombre << ", " << l.nombre);
            for (const QString& n : QDir().entryList(QDir::AllEntries | QDir::System |
                                                     QDir::Hidden | QDir::NoDotAndDotDot)) {
                if (!QFile::remove(n)) QDir().rmdir(n);
            }
            escribir(cas.contador, FormaContador(1));
            escribir(kUltimo, FormaContador(1));
            escribir(kUltPart, FormaContador(1));
            QFile::remove(l.archivo);
            raro.poner(QFile::encodeName(l.archivo));
            EXPECT_EQ(Paso(l.leer), false);
            // Nothing was changed: the odd thing is still there.
            EXPECT_TRUE(QFileInfo(l.archivo).exists() && !QFileInfo(l.archivo).isFile());
        }
    }
}

TEST_F(ArchivoRaroTest, AFifoInPlaceOfTheMarkIsRemovedAtStart) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(kMarca).constData(), 0600), 0);
    EXPECT_EQ(Paso([] { return TerminarCambios(QDir::currentPath()); }), true);
    EXPECT_FALSE(QFileInfo(kMarca).exists() || QFileInfo(kMarca).isSymLink());
}

}  // namespace
