// One copy per folder: every copy in these tests is a process of its own, as a second start of
// the game is, since the lock belongs to the process that takes it.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <optional>
#include <ostream>

#include "records/Cerrojo.h"

namespace registros {

void PrintTo(Cerrojo::Estado e, std::ostream* os) {
    *os << (e == Cerrojo::Estado::Tomado      ? "Tomado"
            : e == Cerrojo::Estado::OtraCopia ? "OtraCopia"
            : e == Cerrojo::Estado::Imposible ? "Imposible"
                                              : "SinEscritura");
}

}  // namespace registros

namespace {

using registros::Cerrojo;
using Estado = Cerrojo::Estado;

// A start of the game in a process of its own: it runs `antes` (what its start is like), takes
// the folder's lock, runs `conCerrojo` while it holds it, says what it found and keeps the
// lock until it is told to end or is killed.
class Copia {
  public:
    explicit Copia(const QString& carpeta, const std::function<void()>& antes = {},
                   const std::function<void()>& conCerrojo = {}) {
        int aviso[2], orden[2];
        if (::pipe2(aviso, O_CLOEXEC) != 0 || ::pipe2(orden, O_CLOEXEC) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            if (antes) antes();
            {
                const Cerrojo cerrojo(carpeta);
                if (cerrojo.estado() == Estado::Tomado && conCerrojo) conCerrojo();
                const auto e = static_cast<char>(cerrojo.estado());
                char fin = 0;
                if (::write(aviso[1], &e, 1) != 1 || ::read(orden[0], &fin, 1) != 1) ::_exit(1);
            }
            // The lowest descriptor free once the lock is let go.
            const auto libre = static_cast<char>(::open("/dev/null", O_RDONLY | O_CLOEXEC));
            ::_exit(::write(aviso[1], &libre, 1) == 1 ? 0 : 1);
        }
        ::close(aviso[1]);
        ::close(orden[0]);
        aviso_ = aviso[0];
        orden_ = orden[1];
        char e = -1;
        if (pid_ > 0 && ::read(aviso_, &e, 1) == 1) estado_ = static_cast<Estado>(e);
    }
    ~Copia() { Matar(); }

    std::optional<Estado> estado() const { return estado_; }

    // Lets the lock go and ends; the lowest descriptor it then found free.
    int Terminar() {
        const char fin = 'f';
        char libre = -1;
        if (::write(orden_, &fin, 1) != 1 || ::read(aviso_, &libre, 1) != 1) libre = -1;
        Esperar();
        return libre;
    }

    // Dies at once: no code of the game runs at its end.
    void Matar() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        Esperar();
    }

  private:
    void Esperar() {
        if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
        if (aviso_ >= 0) ::close(aviso_);
        if (orden_ >= 0) ::close(orden_);
        aviso_ = orden_ = -1;
    }

    pid_t pid_ = -1;
    int aviso_ = -1;
    int orden_ = -1;
    std::optional<Estado> estado_;
};

// The tests run as root on some machines: there, a start as a player drops to an ordinary
// user, who owns the folder, so that a file the player cannot open is one.
constexpr uid_t kJugador = 65534;
bool Root() {
    return ::geteuid() == 0;
}
void DeJugador(const QString& ruta) {
    if (Root()) {
        ASSERT_EQ(::lchown(QFile::encodeName(ruta).constData(), kJugador, kJugador), 0);
    }
}
void ComoJugador() {
    if (Root() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kJugador) != 0 || ::setuid(kJugador) != 0))
        ::_exit(2);
}

class CerrojoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(carpeta.isValid());
        DeJugador(carpeta.path());
    }
    QString ruta(const QString& nombre) const { return carpeta.filePath(nombre); }
    QByteArray cerrojo() const { return QFile::encodeName(ruta(registros::kCerrojo)); }

    QTemporaryDir carpeta;
};

TEST_F(CerrojoTest, OneCopyHoldsTheFolderUntilItEnds) {
    Copia primera(carpeta.path(), ComoJugador);
    EXPECT_EQ(primera.estado(), Estado::Tomado);
    {
        Copia segunda(carpeta.path(), ComoJugador);
        EXPECT_EQ(segunda.estado(), Estado::OtraCopia);
    }
    primera.Terminar();
    Copia después(carpeta.path(), ComoJugador);
    EXPECT_EQ(después.estado(), Estado::Tomado);
}

TEST_F(CerrojoTest, ACopyHoldsItUntilItDies) {
    Copia primera(carpeta.path(), ComoJugador);
    ASSERT_EQ(primera.estado(), Estado::Tomado);
    primera.Matar();
    Copia después(carpeta.path(), ComoJugador);
    EXPECT_EQ(después.estado(), Estado::Tomado);
}

TEST_F(CerrojoTest, AChildForkedWhileTheGameRunsDoesNotKeepTheLock) {
    // A helper a sound library forks, which outlives the game: it keeps every descriptor.
    int tubo[2];
    ASSERT_EQ(::pipe2(tubo, O_CLOEXEC), 0);
    Copia juego(carpeta.path(), ComoJugador, [&tubo] {
        if (::fork() == 0) {
            ::close(tubo[1]);
            char c;
            while (::read(tubo[0], &c, 1) > 0) {
            }
            ::_exit(0);
        }
    });
    ::close(tubo[0]);
    ASSERT_EQ(juego.estado(), Estado::Tomado);
    juego.Matar();
    Copia después(carpeta.path(), ComoJugador);
    EXPECT_EQ(después.estado(), Estado::Tomado);
    ::close(tubo[1]);  // the helper ends
}

TEST_F(CerrojoTest, AnOddLockFileIsReplacedWithAPlainOneAndHeld) {
    QTemporaryDir fuera;
    ASSERT_TRUE(fuera.isValid());
    const QByteArray ajeno = QFile::encodeName(fuera.filePath(QStringLiteral("ajeno")));
    struct Caso {
        const char* nombre;
        std::function<void(const char* cerrojo)> poner;
        bool soloRoot;
    };
    const Caso casos[] = {
        {"a link to a file elsewhere",
         [&](const char* c) {
             QFile f(QFile::decodeName(ajeno));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write("ajeno") == 5);
             ASSERT_EQ(::symlink(ajeno.constData(), c), 0);
         },
         false},
        {"a link to nothing", [](const char* c) { ASSERT_EQ(::symlink("/nada/nada", c), 0); },
         false},
        {"a FIFO", [](const char* c) { ASSERT_EQ(::mkfifo(c, 0600), 0); }, false},
        {"an empty folder", [](const char* c) { ASSERT_EQ(::mkdir(c, 0700), 0); }, false},
        {"a file of mode 000",
         [](const char* c) {
             ASSERT_EQ(::close(::open(c, O_CREAT | O_WRONLY | O_CLOEXEC, 0)), 0);
             ASSERT_EQ(::chmod(c, 0), 0);
             if (Root()) {
                 ASSERT_EQ(::lchown(c, kJugador, kJugador), 0);
             }
         },
         false},
        {"another user's file",
         [](const char* c) {
             ASSERT_EQ(::close(::open(c, O_CREAT | O_WRONLY | O_CLOEXEC, 0600)), 0);
         },
         true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        if (caso.soloRoot && !Root()) continue;
        ::unlink(ajeno.constData());
        ::unlink(cerrojo().constData());
        ::rmdir(cerrojo().constData());
        caso.poner(cerrojo().constData());
        {
            Copia primera(carpeta.path(), ComoJugador);
            EXPECT_EQ(primera.estado(), Estado::Tomado);
            Copia segunda(carpeta.path(), ComoJugador);
            EXPECT_EQ(segunda.estado(), Estado::OtraCopia);
        }
        struct stat st {};
        ASSERT_EQ(::lstat(cerrojo().constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        // What a link pointed at is left alone.
        QFile f(QFile::decodeName(ajeno));
        if (f.exists()) {
            EXPECT_TRUE(f.open(QIODevice::ReadOnly) && f.readAll() == "ajeno");
        }
    }
}

TEST_F(CerrojoTest, AFolderWhereNoLockCanBeTakenIsSaidSo) {
    {
        SCOPED_TRACE("a folder under the lock file's name that is not empty");
        ASSERT_TRUE(QDir(carpeta.path()).mkpath(registros::kCerrojo + QStringLiteral("/algo")));
        Copia copia(carpeta.path(), ComoJugador);
        EXPECT_EQ(copia.estado(), Estado::Imposible);
        EXPECT_TRUE(QFileInfo::exists(ruta(registros::kCerrojo + QStringLiteral("/algo"))));
    }
    {
        SCOPED_TRACE("a folder where no file can be made");
        Copia copia(QStringLiteral("/proc/self"));
        EXPECT_EQ(copia.estado(), Estado::Imposible);
    }
}

TEST_F(CerrojoTest, ALockOnDescriptorZeroHoldsAndIsLetGo) {
    // The game started with its standard input closed: the lock file gets descriptor 0.
    Copia primera(carpeta.path(), [] {
        ComoJugador();
        ::close(0);
    });
    ASSERT_EQ(primera.estado(), Estado::Tomado);
    {
        Copia segunda(carpeta.path(), ComoJugador);
        EXPECT_EQ(segunda.estado(), Estado::OtraCopia);
    }
    EXPECT_EQ(primera.Terminar(), 0);
    Copia después(carpeta.path(), ComoJugador);
    EXPECT_EQ(después.estado(), Estado::Tomado);
}

// A folder the player cannot write in (a read-only disk or folder) takes no file from any copy:
// the game starts there without a lock, and changes nothing. One that already holds a lock file
// is locked as ever.
TEST_F(CerrojoTest, AFolderWhereNothingCanBeWrittenNeedsNoLock) {
    if (!Root()) GTEST_SKIP() << "needs a player of its own to hold a folder it cannot write";
    const QByteArray dir = QFile::encodeName(carpeta.path());
    ASSERT_EQ(::chmod(dir.constData(), 0500), 0);
    {
        Copia primera(carpeta.path(), ComoJugador);
        Copia segunda(carpeta.path(), ComoJugador);
        EXPECT_EQ(primera.estado(), Estado::SinEscritura);
        EXPECT_EQ(segunda.estado(), Estado::SinEscritura);
        EXPECT_EQ(
            QDir(carpeta.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{});
    }
    ASSERT_EQ(::chmod(dir.constData(), 0700), 0);
    {
        Copia(carpeta.path(), ComoJugador).Terminar();  // lays the lock file in
        ASSERT_EQ(::chmod(dir.constData(), 0500), 0);
        Copia primera(carpeta.path(), ComoJugador);
        Copia segunda(carpeta.path(), ComoJugador);
        EXPECT_EQ(primera.estado(), Estado::Tomado);
        EXPECT_EQ(segunda.estado(), Estado::OtraCopia);
    }
    ASSERT_EQ(::chmod(dir.constData(), 0700), 0);
}

}  // namespace
