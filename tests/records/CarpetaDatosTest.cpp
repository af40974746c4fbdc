/*
 * Checks the start-up of the data folder. It lives in a "tiluk" folder under XDG_DATA_HOME, or the
 * home fallback, and is made for its owner alone. A start seeds the seven count files, fixes file
 * rights, finishes a decided change and counts saved games that lack a count. It also keeps
 * working when a count cannot be written, and reports a folder that cannot be made.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "records/Archivos.h"
#include "records/CarpetaDatos.h"
#include "records/Contadores.h"
#include "records/ListaContada.h"
#include "tests/harness/DiscoAveriado.h"

namespace {

using namespace registros;

class CarpetaDatosTest : public ::testing::Test {
  protected:
    // Each test gets a fresh temporary base as XDG_DATA_HOME. The earlier value goes back in
    // TearDown.
    void SetUp() override {
        anterior_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", base.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_DATA_HOME", anterior_); }

    QTemporaryDir base;
    QByteArray anterior_;
};

TEST_F(CarpetaDatosTest, TheFolderIsMadeForItsOwnerAndSeededWithZeroCounts) {
    const auto carpeta = PrepararCarpetaDatos();
    ASSERT_TRUE(carpeta);
    EXPECT_EQ(*carpeta, QDir(base.path()).filePath(QStringLiteral("tiluk")));
    const QFileDevice::Permissions p = QFile::permissions(*carpeta);
    EXPECT_TRUE(p.testFlag(QFileDevice::ReadOwner) && p.testFlag(QFileDevice::WriteOwner) &&
                p.testFlag(QFileDevice::ExeOwner));
    // Group and others get no read or search right. Write bits are not checked here.
    EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther));
    const QDir dir(*carpeta);
    for (const char* n : {"Ultimo.dat", "UltCeI.dat", "UltIyC.dat", "UltCas.dat", "UltIng.dat",
                          "UltCoI.dat", "UltPart.dat"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n;
        // Each seeded count holds 0 in the number form followed by CRLF.
        EXPECT_EQ(f.readAll(), QByteArray(" 0 \r\n")) << n;
    }
    // Only the seven counts are made; no record files.
    EXPECT_EQ(dir.entryList(QDir::Files).size(), 7);
}

// A second start keeps the count of 4 and reseeds only the removed UltPart.dat with 0.
TEST_F(CarpetaDatosTest, AStartOverAPlayersDataChangesNothingButWhatIsMissing) {
    const auto carpeta = PrepararCarpetaDatos();
    ASSERT_TRUE(carpeta);
    const QDir dir(*carpeta);
    ASSERT_TRUE(EscribirContador(dir.filePath(QStringLiteral("Ultimo.dat")), 4));
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("UltPart.dat"))));
    ASSERT_TRUE(PrepararCarpetaDatos());
    EXPECT_EQ(LeerContador(dir.filePath(QStringLiteral("Ultimo.dat"))), 4);
    EXPECT_EQ(LeerContador(dir.filePath(QStringLiteral("UltPart.dat"))), 0);
}

TEST_F(CarpetaDatosTest, TheStartFinishesACutChangeAndCountsWhatAMissingCountLeftUncounted) {
    const QDir dir(QDir(base.path()).filePath(QStringLiteral("tiluk")));
    ASSERT_TRUE(QDir().mkpath(dir.path()));
    const auto poner = [&dir](const char* nombre, const QByteArray& bytes) {
        QFile f(dir.filePath(QString::fromLatin1(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    // Two saved games and no count; a last-games change decided but not yet renamed in.
    poner("Guardar.rnd", QByteArray(2 * 65, ' '));
    poner("Part.rnd", QByteArray(57, ' '));
    poner("UltPart.dat", FormaContador(1));
    poner("Part.rnd.nuevo", QByteArray(2 * 57, ' '));
    poner("UltPart.dat.nuevo", FormaContador(2));
    poner("Cambio.marca", "Part.rnd\nUltPart.dat\nfin\n");
    ASSERT_TRUE(PrepararCarpetaDatos());
    // The missing count is worked out from the file: 130 bytes over 65 per entry gives 2.
    EXPECT_EQ(LeerContador(dir.filePath(QStringLiteral("Ultimo.dat"))), 2);
    EXPECT_EQ(LeerContador(dir.filePath(QStringLiteral("UltPart.dat"))), 2);
    // The finished change put in the new 114 bytes and removed the new copies and the mark.
    EXPECT_EQ(QFileInfo(dir.filePath(QStringLiteral("Part.rnd"))).size(), 2 * 57);
    EXPECT_EQ(dir.entryList({QStringLiteral("*.nuevo"), QStringLiteral("Cambio.marca")}),
              QStringList{});
}

// The rights of a file or folder, without following a link.
mode_t Modo(const QString& ruta) {
    struct stat st {};
    // A failed lstat gives 07777 here, which matches none of the expected modes.
    return lstat(QFile::encodeName(ruta).constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// Sets the umask for one test and puts the old one back.
class Umask {
  public:
    // The old mask is saved when the mask is set and put back in the destructor.
    explicit Umask(mode_t m) : antes_(umask(m)) {}
    ~Umask() { umask(antes_); }

  private:
    mode_t antes_;
};

TEST_F(CarpetaDatosTest, StartUpGivesTheFolderAndFilesTheirRightsWhateverTheyWere) {
    // With no mask, any right a file ends with comes from start-up alone.
    const Umask abierta(0);
    const QString carpeta = CarpetaDatos();
    const QDir dir(carpeta);
    ASSERT_TRUE(QDir().mkpath(carpeta));
    ASSERT_EQ(chmod(QFile::encodeName(carpeta).constData(), 0755), 0);
    struct Caso {
        const char* nombre;
        mode_t antes, después;
    };
    // Each pair is a mode before a start and the mode expected after it. Guardar.rnd ends at 0600
    // from 0644, 0666, 0000 and 0601, while CeI.rnd goes from 0664 to 0644 and CoI.rnd from 0777
    // to 0755.
    const Caso casos[] = {
        {"Guardar.rnd", 0644, 0600}, {"Guardar.rnd", 0666, 0600}, {"Guardar.rnd", 0000, 0600},
        {"Ultimo.dat", 0666, 0644},  {"UltPart.dat", 0644, 0644}, {"CeI.rnd", 0664, 0644},
        {"Part.rnd", 0600, 0600},    {"Guardar.rnd", 0601, 0600}, {"CoI.rnd", 0777, 0755},
    };
    // An unrelated file reached by a link in the folder keeps its rights.
    QTemporaryDir fuera;
    const QString ajeno = QDir(fuera.path()).filePath(QStringLiteral("ajeno"));
    QFile f(ajeno);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_EQ(chmod(QFile::encodeName(ajeno).constData(), 0666), 0);
    ASSERT_TRUE(QFile::link(ajeno, dir.filePath(QStringLiteral("Cas.rnd"))));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = dir.filePath(QString::fromLatin1(c.nombre));
        QFile archivo(ruta);
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.close();
        ASSERT_EQ(chmod(QFile::encodeName(ruta).constData(), c.antes), 0);
        // The folder is opened to 0755 each round, so each start must bring it back to 0700.
        ASSERT_EQ(chmod(QFile::encodeName(carpeta).constData(), 0755), 0);
        ASSERT_TRUE(PrepararCarpetaDatos());
        EXPECT_EQ(Modo(carpeta), 0700u);
        EXPECT_EQ(Modo(ruta), c.después);
    }
    // Cas.rnd is a link to the outside file. After every start that file still has 0666.
    EXPECT_EQ(Modo(ajeno), 0666u);
    // Count files laid in under that umask are nobody else's to write either.
    for (const QString& n : ContadoresIniciales())
        EXPECT_EQ(Modo(dir.filePath(n)), 0644u) << n.toStdString();
}

TEST_F(CarpetaDatosTest, WithoutXdgDataHomeTheFolderIsUnderTheHome) {
    // An empty value and a relative path both fall back to the home location, as the XDG base
    // directory rules require.
    for (const QByteArray& valor : {QByteArray(), QByteArray("relative/path")}) {
        qputenv("XDG_DATA_HOME", valor);
        EXPECT_EQ(CarpetaDatos(), QDir::home().filePath(QStringLiteral(".local/share/tiluk")));
    }
}

// A start where a missing count cannot be laid in (a size limit, as a full disk; an I/O error)
// keeps the data folder: the saved games are listed from their file, nothing is left behind,
// and the next start lays the count in.
TEST_F(CarpetaDatosTest, AStartThatCannotLayInACountKeepsTheDataFolder) {
    const QString carpeta = CarpetaDatos();
    const QDir dir(carpeta);
    const QString guardar = dir.filePath(kGuardar);
    const QString ultimo = dir.filePath(kUltimo);
    // The first fault sets a file-size limit of 0 and ignores SIGXFSZ, so writes fail instead of
    // killing the child. The second holds DiscoAveriado in a static, so it stays in force after
    // the lambda returns.
    const std::function<void()> fallos[] = {
        [] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit nada{0, 0};
            ::setrlimit(RLIMIT_FSIZE, &nada);
        },
        [] { static prueba::DiscoAveriado disco(2); },  // the first count's write
    };
    for (const auto& fallo : fallos) {
        ASSERT_TRUE(QDir().mkpath(carpeta));
        QFile f(guardar);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(2 * 65, ' '));
        f.close();
        QFile::remove(ultimo);
        // Forking confines the limit or the faulty disk to the child.
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            fallo();
            ::_exit(PrepararCarpetaDatos() == carpeta ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        // The failed start left no count and no new copy.
        EXPECT_FALSE(QFileInfo::exists(ultimo));
        EXPECT_EQ(dir.entryList({QStringLiteral("*.nuevo")}), QStringList{});
        Lista guardadas = ListaGuardadas();
        guardadas.archivo = guardar;
        guardadas.contador = ultimo;
        // The saved games can still be counted from their file: 2.
        EXPECT_EQ(LeerCuentaViva(guardadas), 2);
        // A sound start then lays the count in as 2.
        ASSERT_EQ(PrepararCarpetaDatos(), carpeta);
        EXPECT_EQ(LeerContador(ultimo), 2);
    }
}

TEST_F(CarpetaDatosTest, AFolderThatCannotBeMadeIsReported) {
    QFile bloqueo(QDir(base.path()).filePath(QStringLiteral("tiluk")));
    // A plain file in the folder's place makes the folder impossible to create, so the start
    // returns no path.
    ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));  // a file where the folder should be
    bloqueo.close();
    EXPECT_FALSE(PrepararCarpetaDatos());
}

}  // namespace
