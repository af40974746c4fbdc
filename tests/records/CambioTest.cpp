// The one way the player's files change: modes, links, and what the next start finishes,
// undoes or removes.

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "records/Cambio.h"
#include "records/Contadores.h"
#include "records/Listas.h"
#include "tests/harness/DiscoAveriado.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/records/Guardada.h"

namespace {

using namespace registros;

// Every helper and test here names files bare and the folder as ".", so they all work in the
// process's current directory.
class CambioTest : public prueba::EnCarpeta {
  protected:
    // lstat reports a link's own mode, not its target's. Masking with 07777 keeps the permission,
    // setuid, setgid and sticky bits. A missing path gives 0, so it matches no expected mode such
    // as 0600.
    static mode_t Modo(const QString& nombre) {
        struct stat st {};
        return ::lstat(QFile::encodeName(nombre).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }
    // Lists plain files, hidden and system entries included, and leaves out folders. Names come
    // back in name order, so each expected list must be sorted, and any leftover new-name copy or
    // mark makes a comparison fail.
    static QStringList Archivos() {
        return QDir().entryList(QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
    }
};

TEST_F(CambioTest, FilesGetTheirModeWhateverTheUmask) {
    // The expected 0600 and 0644 must hold under no mask, the common 022 and a strict 077.
    for (mode_t máscara : {mode_t{0}, mode_t{022}, mode_t{077}}) {
        SCOPED_TRACE(máscara);
        // The old umask goes back before the first ASSERT, which can return early, so a failure
        // never leaves the process with a changed mask.
        const mode_t anterior = ::umask(máscara);
        const bool hecho =
            Cambiar({{kGuardar, "partidas", true}, {kUltimo, FormaContador(1), false}});
        ::umask(anterior);
        ASSERT_TRUE(hecho);
        EXPECT_EQ(Modo(kGuardar), 0600u);
        EXPECT_EQ(Modo(kUltimo), 0644u);
        EXPECT_EQ(leer(kGuardar), QByteArray("partidas"));
        // Only the two targets remain: no new-name copy or mark is left behind.
        EXPECT_EQ(Archivos(), (QStringList{kGuardar, kUltimo}));
    }
}

TEST_F(CambioTest, ALinkInTheFolderIsReplacedNeverWrittenThrough) {
    QTemporaryDir fuera;
    const QString ajeno = QDir(fuera.path()).filePath(QStringLiteral("ajeno.txt"));
    {
        QFile f(ajeno);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ajeno");
    }
    // The outside file's mode is taken before the change, so a chmod made through the link would
    // show as a difference afterwards.
    const mode_t modoAjeno = Modo(ajeno);
    // kGuardar starts as a link to a file outside the folder. After the change it must be a
    // regular file, and the outside file must keep its bytes and mode.
    ASSERT_TRUE(QFile::link(ajeno, kGuardar));
    ASSERT_TRUE(Cambiar({{kGuardar, "partidas", true}, {kUltimo, FormaContador(1)}}));
    EXPECT_FALSE(QFileInfo(kGuardar).isSymLink());
    EXPECT_EQ(leer(kGuardar), QByteArray("partidas"));
    QFile f(ajeno);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("ajeno"));
    EXPECT_EQ(Modo(ajeno), modoAjeno);
}

TEST_F(CambioTest, TheNextStartFinishesADecidedChangeAndUndoesAnyOther) {
    struct Caso {
        const char* nombre;
        std::optional<QByteArray> marca;
        bool terminado;
    };
    // A mark lists the changed files one per line, then "fin". Only the whole form with the
    // change's own names counts as decided. A missing end line, a cut line, an empty file or a
    // foreign name such as ../otro all mean undo.
    const Caso casos[] = {
        {"no mark", std::nullopt, false},
        {"a whole mark", QByteArray("Guardar.rnd\nUltimo.dat\nfin\n"), true},
        {"a mark cut short", QByteArray("Guardar.rnd\nUltimo.dat\nfi"), false},
        {"a mark without its end line", QByteArray("Guardar.rnd\nUltimo.dat\n"), false},
        {"an empty mark", QByteArray(), false},
        {"a mark naming another file", QByteArray("Guardar.rnd\n../otro\nfin\n"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Each case leaves files behind, so the folder is emptied first.
        for (const QString& n : Archivos()) QFile::remove(n);
        escribir(kGuardar, "viejo");
        escribir(kUltimo, FormaContador(1));
        // Guardar.rnd was already renamed in; the count was not.
        escribir(NombreNuevo(kUltimo), FormaContador(2));
        // nullopt means no mark file at all, which is a different case from an empty mark file.
        if (c.marca) escribir(kMarca, *c.marca);
        TerminarCambios(QStringLiteral("."));
        EXPECT_EQ(Archivos(), (QStringList{kGuardar, kUltimo}));
        // Trace: with the whole mark the pending count is renamed in and reads 2. In every other
        // case the new copy is removed and the old 1 stays. kGuardar has no new copy, so it reads
        // "viejo" either way.
        EXPECT_EQ(LeerContador(kUltimo), c.terminado ? 2 : 1);
        EXPECT_EQ(leer(kGuardar), QByteArray("viejo"));
    }
}

// Every change the game makes, a list with its count, is finished by the next start once its
// mark is whole: the saved games, the last games and each mode's honour board.
TEST_F(CambioTest, TheNextStartFinishesADecidedChangeOfEveryList) {
    const struct {
        const char *lista, *contador;
    } casos[] = {
        {"Guardar.rnd", "Ultimo.dat"}, {"Part.rnd", "UltPart.dat"}, {"CeI.rnd", "UltCeI.dat"},
        {"IyC.rnd", "UltIyC.dat"},     {"Cas.rnd", "UltCas.dat"},   {"Ingl.rnd", "UltIng.dat"},
        {"CoI.rnd", "UltCoI.dat"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.lista);
        for (const QString& n : Archivos()) QFile::remove(n);
        const QString lista = QString::fromLatin1(c.lista);
        const QString contador = QString::fromLatin1(c.contador);
        escribir(lista, "viejo");
        escribir(contador, FormaContador(1));
        escribir(NombreNuevo(lista), "nuevo");
        escribir(NombreNuevo(contador), FormaContador(2));
        // The mark is built in the whole form, for example "Part.rnd\nUltPart.dat\nfin\n".
        escribir(kMarca, QByteArray(c.lista) + '\n' + c.contador + "\nfin\n");
        TerminarCambios(QStringLiteral("."));
        QStringList quedan{lista, contador};
        // Archivos returns names in order, so the expected pair is sorted too.
        quedan.sort();
        EXPECT_EQ(Archivos(), quedan);
        EXPECT_EQ(leer(lista), QByteArray("nuevo"));
        EXPECT_EQ(LeerContador(contador), 2);
    }
}

TEST_F(CambioTest, TheNextStartRemovesTheNewFilesOfAnUnfinishedWriteAndNothingElse) {
    escribir(kGuardar, "partidas");
    // A new copy is removed even when its target, Part.rnd here, does not exist. It is not renamed
    // in, since no mark decides it.
    escribir(NombreNuevo(QStringLiteral("Part.rnd")), "resto");
    escribir(NombreNuevo(kGuardar), "resto");
    // The player's own copies beside the data files, whatever their names look like.
    const QStringList suyos{
        "Guardar.rnd.abcdefg", "Guardar.rnd.backup", "Guardar.rnd.copia1", "Guardar.rnd.bak",
        "Ultimo.dat.backup",   "CeI.rnd.000000",     "notas.txt"};
    for (const QString& suyo : suyos) escribir(suyo, "suyo");
    TerminarCambios(QStringLiteral("."));
    QStringList quedan = suyos;
    quedan << kGuardar;
    quedan.sort();
    EXPECT_EQ(Archivos(), quedan);
}

// A one-file change whose rename fails is reported as not made. The old bytes stay and nothing
// else is left.
TEST_F(CambioTest, ASingleFileThatCannotBeRenamedInLeavesTheOldOneAndNothingBehind) {
    escribir(kVel, "viejo");
    {
        prueba::DiscoAveriado disco(6);  // the rename
        EXPECT_FALSE(Cambiar({{kVel, FormaContador(0)}}));
    }
    EXPECT_EQ(leer(kVel), QByteArray("viejo"));
    EXPECT_EQ(Archivos(), QStringList{kVel});
}

// A rename that fails is undone while no file of the change is in yet; once one is, the change
// counts as made, and the next change or the next start finishes it. Either way what the
// player was told holds from then on.
TEST_F(CambioTest, ARenameThatFailsIsUndoneOrFinishedAsTheChangeWasReported) {
    // fallos are handed to DiscoAveriado for the one Cambiar call. hecho is what Cambiar must
    // report, and guardarAhora and cuentaAhora are the file contents right after it.
    struct Caso {
        const char* nombre;
        std::initializer_list<int> fallos;
        bool hecho;
        const char* guardarAhora;
        std::int16_t cuentaAhora;
    };
    // The record file's rename failing alone is undone: false, "viejo" and 1. If the mark's
    // removal fails too, the change stays decided and is reported made, though both files still
    // hold the old bytes. If only the count's rename fails, "nuevo" is already in and the count
    // still reads 1.
    const Caso casos[] = {
        {"the record file's rename", {15}, false, "viejo", 1},
        {"that rename and the mark's removal", {15, 16}, true, "viejo", 1},
        {"the count's rename", {16}, true, "nuevo", 1},
    };
    // Each case is followed either by a further change or by a start. Both must end in the state
    // that hecho reported.
    for (const bool siguienteCambio : {false, true}) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombre);
            SCOPED_TRACE(siguienteCambio ? "then a change" : "then a start");
            for (const QString& n : Archivos()) QFile::remove(n);
            escribir(kGuardar, "viejo");
            escribir(kUltimo, FormaContador(1));
            {
                // The faults last only while Cambiar runs, so the follow-up step runs on a sound
                // disk.
                prueba::DiscoAveriado disco(c.fallos);
                EXPECT_EQ(Cambiar({{kGuardar, "nuevo", true}, {kUltimo, FormaContador(2)}}),
                          c.hecho);
            }
            // The record file goes in before its count, so the count never names a record the
            // file lacks.
            EXPECT_EQ(leer(kGuardar), QByteArray(c.guardarAhora));
            EXPECT_EQ(leer(kUltimo), FormaContador(c.cuentaAhora));
            if (siguienteCambio) {
                // The pending change is settled first, then this one writes "otro" and 3.
                ASSERT_TRUE(Cambiar({{kGuardar, "otro", true}, {kUltimo, FormaContador(3)}}));
                EXPECT_EQ(leer(kGuardar), QByteArray("otro"));
                EXPECT_EQ(LeerContador(kUltimo), 3);
            } else {
                EXPECT_TRUE(TerminarCambios(QStringLiteral(".")));
                // A made change is finished to "nuevo" and 2. An unmade one stays at "viejo" and
                // 1.
                EXPECT_EQ(leer(kGuardar), QByteArray(c.hecho ? "nuevo" : "viejo"));
                EXPECT_EQ(LeerContador(kUltimo), c.hecho ? 2 : 1);
            }
            EXPECT_EQ(Archivos(), (QStringList{kGuardar, kUltimo}));
        }
    }
}

// The first change is reported made but leaves its count unrenamed. The second cannot finish it
// and is refused, so the earlier change stays pending until the start finishes it to 2, never
// "otro" and 3.
TEST_F(CambioTest, AChangeIsRefusedWhileAnEarlierOneCannotBeFinished) {
    escribir(kGuardar, "viejo");
    escribir(kUltimo, FormaContador(1));
    {
        prueba::DiscoAveriado disco(16);  // the count's rename
        ASSERT_TRUE(Cambiar({{kGuardar, "nuevo", true}, {kUltimo, FormaContador(2)}}));
    }
    {
        prueba::DiscoAveriado disco(1);  // finishing it: the count's rename again
        EXPECT_FALSE(Cambiar({{kGuardar, "otro", true}, {kUltimo, FormaContador(3)}}));
    }
    EXPECT_EQ(leer(kGuardar), QByteArray("nuevo"));
    EXPECT_EQ(leer(kUltimo), FormaContador(1));
    EXPECT_TRUE(TerminarCambios(QStringLiteral(".")));
    EXPECT_EQ(LeerContador(kUltimo), 2);
    EXPECT_EQ(Archivos(), (QStringList{kGuardar, kUltimo}));
}

}  // namespace

// Fork keeps the close of descriptor 0 away from the test runner. _exit ends the child without
// running the runner's exit code.
TEST_F(CambioTest, AChangeIsMadeWhenTheGameStartedWithItsStandardInputClosed) {
    // Each file the save reads or writes then gets descriptor 0, one after the other.
    const QByteArray uno = prueba::Bytes(prueba::Guardada{.nombre = "Ana"}.Registro()) + ' ';
    escribir(kGuardar, uno);
    escribir(kUltimo, FormaContador(1));
    const pid_t hijo = ::fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        ::close(0);
        std::int16_t último = 0;
        const bool hecho =
            AñadirGuardada(prueba::Guardada{.nombre = "Bea"}.Registro(), último) && último == 2;
        // Nothing is left open: descriptor 0 is free again.
        const bool libre = ::open("/dev/null", O_RDONLY | O_CLOEXEC) == 0;
        ::_exit(hecho && libre ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    // The parent learns the outcome only from the child's exit status: 0 means both checks held.
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    // Ana's entry stays in front; Bea's is appended after it.
    EXPECT_EQ(leer(kGuardar),
              uno + prueba::Bytes(prueba::Guardada{.nombre = "Bea"}.Registro()) + ' ');
    EXPECT_EQ(LeerContador(kUltimo), 2);
    EXPECT_EQ(Archivos(), (QStringList{kGuardar, kUltimo}));
}
