#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "records/Cambio.h"

#include "tests/harness/DiscoAveriado.h"
#include "tests/results/Guardadas.h"

namespace {

using prueba::DiscoAveriado;
using vocabulario::ListaCastel;
using vocabulario::ListaInglés;

class ReanudarTest : public prueba::Guardadas {
  protected:
    Guardada ana() { return {}; }
    Guardada bea() {
        Guardada d;
        d.nombre = QStringLiteral("Maximiliano Ro");  // fills the field
        d.palabra = 16;
        d.modo = 2;
        d.tiempo = 3;
        d.puntos = 250;
        d.plenos = 12;
        d.comodines = 10;
        d.fecha = QStringLiteral("14-12-2026");
        d.clave = QStringLiteral("Beta");
        d.aleator = 4000;
        return d;
    }
    Guardada carlos() {
        Guardada d;
        d.nombre = QStringLiteral("Carlos");
        d.modo = 5;
        d.alter = 2;
        d.palabra = 9;
        d.aleator = 0;
        d.alea = 17;
        d.tiempo = 1;
        return d;
    }
};

TEST_F(ReanudarTest, TheDialogListsTheSavedGamesAndShowsTheOneChosen) {
    ponerGuardadas({ana(), bea(), carlos()});
    t().ElegirModo(4);
    t().ElegirTiempo(2);
    t().Nombre = QStringLiteral("Zoe");
    abrirReanudar([this](resultados::frmReanudar& d) {
        EXPECT_EQ(d.lstLista.Items,
                  (QStringList{"PARTIDAS", "Ana           ", "Maximiliano Ro", "Carlos        "}));
        EXPECT_EQ(d.lstLista.ListIndex, 1);
        EXPECT_EQ(d.ActiveControl, &d.txtContraseña);
        EXPECT_EQ(d.Label1.Caption, QStringLiteral("Ana"));
        EXPECT_EQ(t().Nombre, QStringLiteral("Ana           "));  // whole, blanks kept

        d.Type(d.txtContraseña, QStringLiteral("abc"));
        d.lstLista.Select(2);
        EXPECT_TRUE(d.txtContraseña.Text->isEmpty());
        const QStringList mostrado{d.Label1.Caption,  d.Label2.Caption, d.Label17.Caption,
                                   d.Label9.Caption,  d.Label3.Caption, d.Label11.Caption,
                                   d.Label13.Caption, d.Label15.Caption};
        EXPECT_EQ(mostrado, (QStringList{"Maximiliano Ro", "14-12-2026", "3 minutos",
                                         "Inglés y castellano", "16", "250", "12", "10"}));
        EXPECT_EQ(t().NúmPalabra, 16);
        EXPECT_EQ(t().Modo, 2);
        EXPECT_EQ(t().Tiempo, 3);
        EXPECT_EQ(t().puntos, 250);
        EXPECT_EQ(t().plenos, 12);
        EXPECT_EQ(t().comodines, 10);
        EXPECT_EQ(t().Contraseña, QStringLiteral("Beta"));
        EXPECT_EQ(p->frmCastellano.Aleator, 4000);
        EXPECT_EQ(p->frmInglés.Alea, 0);

        // The heading cannot stay chosen: it shows the first game.
        d.lstLista.Select(0);
        EXPECT_EQ(d.lstLista.ListIndex, 1);
        EXPECT_EQ(d.Label1.Caption, QStringLiteral("Ana"));
        d.Type(d.txtContraseña, QStringLiteral("abc"));
        d.txtContraseña.Click();
        EXPECT_TRUE(d.txtContraseña.Text->isEmpty());
        d.lstLista.Select(2);
        d.KeyPress(27);
    });
    // Cancelling puts back the mode, the time limit and the name, and removes nothing.
    EXPECT_EQ(t().Modo, 4);
    EXPECT_EQ(t().Tiempo, 2);
    EXPECT_EQ(t().Nombre, QStringLiteral("Zoe"));
    EXPECT_EQ(t().puntos, 250);  // the rest keeps the last game chosen
    EXPECT_TRUE(t().Contraseña.isEmpty());
    EXPECT_EQ(guardadas(), (QStringList{"Ana", "Maximiliano Ro", "Carlos"}));
    EXPECT_TRUE(t().fSinPartida);
}

TEST_F(ReanudarTest, ThePasswordMustMatchTheChosenGame) {
    struct Caso {
        const char* guardada;
        const char* tecleada;
        const char* mensaje;  // nullptr: resumed
    };
    const Caso casos[] = {
        {"clave", "", "Escribe la contraseña."},
        {"clave", "Clave", "La contraseña no es correcta."},
        {"clave", "   ", "La contraseña no es correcta."},
        {"clave", "  clave  ", nullptr},
        {"", "   ", nullptr},  // saved as blanks: any run of blanks resumes it
        {"", " ", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tecleada);
        reiniciar();
        Guardada d = ana();
        d.clave = QString::fromUtf8(c.guardada);
        ponerGuardadas({d});
        abrirReanudar([&](resultados::frmReanudar& f) {
            f.Type(f.txtContraseña, QString::fromUtf8(c.tecleada));
            f.KeyPress(13);
            if (c.mensaje != nullptr) {
                EXPECT_TRUE(f.IsLoaded());
                EXPECT_TRUE(f.txtContraseña.Text->isEmpty());
                EXPECT_EQ(f.ActiveControl, &f.txtContraseña);
            }
        });
        if (c.mensaje == nullptr) {
            EXPECT_TRUE(s.dialogos.mensajes.isEmpty());
            EXPECT_FALSE(t().fSinPartida);
            EXPECT_TRUE(guardadas().isEmpty());
        } else {
            EXPECT_EQ(s.dialogos.mensajes, QStringList{QString::fromUtf8(c.mensaje)});
            EXPECT_EQ(s.dialogos.títulos, QStringList{QStringLiteral("Contraseña")});
            EXPECT_TRUE(t().fSinPartida);
            EXPECT_EQ(guardadas(), QStringList{"Ana"});
        }
        EXPECT_TRUE(t().Contraseña.isEmpty());
    }
}

TEST_F(ReanudarTest, AResumedGameLeavesTheFileAndTheRestMovesDown) {
    ponerGuardadas({ana(), bea(), carlos()});
    const QByteArray antes = leer(registros::kGuardar);
    reanudar(2, QStringLiteral("Beta"));
    EXPECT_EQ(guardadas(), (QStringList{"Ana", "Carlos"}));
    EXPECT_EQ(leer(registros::kUltimo), QByteArray(" 2 \r\n"));
    const QByteArray después = leer(registros::kGuardar);
    EXPECT_EQ(después, antes.left(65) + antes.mid(130));  // the file keeps only live games
    EXPECT_FALSE(t().mnuReanudar.Enabled);                // a game is in progress
    // Saving it again puts it after the others.
    guardar(QStringLiteral("Beta"));
    EXPECT_EQ(guardadas(), (QStringList{"Ana", "Carlos", "Maximiliano Ro"}));
    EXPECT_TRUE(t().mnuReanudar.Enabled);
}

TEST_F(ReanudarTest, ResumingTheOnlyGameLeavesNoneToResume) {
    ponerGuardadas({ana()});
    reanudar(1);
    EXPECT_EQ(leer(registros::kUltimo), QByteArray(" 0 \r\n"));
    EXPECT_EQ(leer(registros::kGuardar).size(), 0);
    fallar(7);
    ASSERT_TRUE(t().fSinPartida);
    EXPECT_FALSE(t().mnuReanudar.Enabled);
}

TEST_F(ReanudarTest, AResumedGameStartsAtItsWordInEveryMode) {
    struct Caso {
        int modo, palabra, alter;
        bool castellana;
        int posición, nivel, fondo;
        const char* nombreModo;
    };
    const Caso casos[] = {
        {1, 3, 0, true, 22, 1, 2, "Castellano e inglés"},
        {1, 6, 0, true, 22, 2, 3, "Castellano e inglés"},
        {2, 6, 0, false, 9, 2, 3, "Inglés y castellano"},
        {1, 16, 0, false, 1, 4, 1, "Castellano e inglés"},
        {2, 8, 0, false, 4000, 2, 3, "Inglés y castellano"},
        {2, 27, 0, true, 4000, 6, 6, "Inglés y castellano"},
        {3, 6, 0, true, 1, 1, 3, "Castellano"},
        {3, 30, 0, true, 2, 3, 6, "Castellano"},
        {4, 11, 0, false, 7, 2, 4, "Inglés"},
        {5, 12, 1, true, 33, 2, 4, "Castellano o inglés"},
        {5, 21, 2, false, 9, 3, 5, "Castellano o inglés"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "mode " << c.modo << " word " << c.palabra);
        reiniciar();
        Guardada d;
        d.modo = c.modo;
        d.palabra = c.palabra;
        d.alter = c.alter;
        d.tiempo = 4;
        d.aleator = c.castellana ? c.posición : 3;
        d.alea = c.castellana ? 5 : c.posición;
        d.nombre = QStringLiteral("Pepe");
        ponerGuardadas({d});
        t().lblMensajeError.Visible = true;
        t().fGuardar = true;
        reanudar(1);
        EXPECT_FALSE(t().fGuardar);
        const auto& lista = c.castellana ? ListaCastel() : ListaInglés();
        EXPECT_EQ(t().PalabraPunto, lista[static_cast<std::size_t>(c.posición)] + ".");
        EXPECT_EQ(t().NúmPalabra, c.palabra);
        EXPECT_EQ(t().NúmNivel, c.nivel);
        EXPECT_EQ(t().lblPalabra.Caption, QString::number(c.palabra));
        EXPECT_EQ(t().Alter, c.alter);  // mode 5 does not step on
        EXPECT_EQ(t().Modo, c.modo);
        EXPECT_EQ(t().lblModo.Caption, QString::fromUtf8(c.nombreModo));
        EXPECT_EQ(t().Tiempo, 4);
        EXPECT_EQ(t().lblMensajeTiem.Caption, QStringLiteral("Tiempo: 4 minutos"));
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(t().picFondo[i].Visible, i == c.fondo) << i;
        // Neither the level screen nor the bonus screen comes up.
        EXPECT_FALSE(s.modal.abiertos.contains(QStringLiteral("frmNivel")));
        EXPECT_FALSE(s.modal.abiertos.contains(QStringLiteral("frmPuntos")));
        EXPECT_FALSE(t().fReanudar);
        // The first comment greets the player back, and the greeting is then spent.
        EXPECT_TRUE(
            t().lblComentario.Caption->startsWith(QStringLiteral("BUENO, A CONTINUAR LA PARTIDA")));
        EXPECT_FALSE(t().fComentReanudar);
        EXPECT_FALSE(t().fSinPartida);
        EXPECT_TRUE(t().tmrTiempo.Enabled);
        EXPECT_EQ(t().Fallo, 0);
        EXPECT_TRUE(t().mnuGuardar.Enabled);
        EXPECT_FALSE(t().mnuNuevo.Enabled);
        EXPECT_FALSE(t().EntradasModo[2].Enabled);
        EXPECT_FALSE(t().EntradasTiempo[0].Enabled);
        EXPECT_FALSE(t().lblMenComienzo.Visible);
        EXPECT_EQ(t().lblNombre.Caption, QStringLiteral("Pepe"));
        // The start of a resumed game hides the error label.
        EXPECT_FALSE(t().lblMensajeError.Visible);
    }
}

TEST_F(ReanudarTest, TheTiluksWildcardsAndNameComeBackAsSaved) {
    struct Caso {
        int puntos, comodines, palabra;
        const char* nombre;
        bool f200, plural;
    };
    const Caso casos[] = {
        {250, 0, 16, "Ana", true, false},
        {200, 10, 16, "Pili y", false, true},  // the blanks that fill the name count
        {0, 4, 17, "Juan E", false, true},
        {201, 3, 5, "Ana y Eva", true, true},
        {10, 1, 5, "Yolanda", false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        reiniciar();
        Guardada d;
        d.modo = 3;
        d.puntos = c.puntos;
        d.comodines = c.comodines;
        d.palabra = c.palabra;
        d.nombre = QString::fromUtf8(c.nombre);
        ponerGuardadas({d});
        reanudar(1);
        EXPECT_EQ(t().puntos, c.puntos);
        EXPECT_EQ(t().lblPuntos.Caption, QString::number(c.puntos));
        EXPECT_EQ(t().plenos, 2);
        EXPECT_EQ(t().lblPlenos.Caption, QStringLiteral("2"));
        // No second word-16 wildcard for a game saved at or past word 16.
        EXPECT_EQ(t().comodines, c.comodines);
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(t().lblComodín[i].Visible, i <= c.comodines) << i;
            EXPECT_EQ(t().lblComodín[i].ToolTipText, i == 1 ? QStringLiteral("Comodín activo.")
                                                            : QStringLiteral("Comodín inactivo."));
        }
        EXPECT_EQ(p->frmPuntos.f200, c.f200);
        EXPECT_EQ(t().plural, c.plural);
        EXPECT_EQ(t().Nombre.size(), 14);
    }
}

TEST_F(ReanudarTest, ADamagedGameIsNeverPlayed) {
    Guardada dañada = carlos();
    dañada.puntos = 451;
    ponerGuardadas({ana(), dañada});
    abrirReanudar([this](resultados::frmReanudar& d) {
        d.lstLista.Select(2);
        EXPECT_EQ(d.Label1.Caption, QStringLiteral("Carlos"));
        // Nothing of it went into the game: the first game's figures stay.
        EXPECT_EQ(t().Modo, 1);
        EXPECT_EQ(t().NúmPalabra, 5);
        EXPECT_EQ(t().puntos, 40);
        EXPECT_EQ(p->frmInglés.Alea, 0);
        d.Type(d.txtContraseña, QStringLiteral("clave"));
        d.KeyPress(13);
        EXPECT_TRUE(d.IsLoaded());
        EXPECT_EQ(s.dialogos.mensajes,
                  QStringList{QStringLiteral("La partida guardada está dañada.")});
        EXPECT_EQ(s.dialogos.títulos, QStringList{QStringLiteral("Reanudar partida")});
        d.KeyPress(27);
    });
    EXPECT_TRUE(t().fSinPartida);
    EXPECT_EQ(guardadas(), (QStringList{"Ana", "Carlos"}));
}

TEST_F(ReanudarTest, ACountAheadOfItsFileListsOnlyWhatTheFileHolds) {
    ponerGuardadas({ana(), bea()});
    escribir(registros::kUltimo, registros::FormaContador(5));
    abrirReanudar([](resultados::frmReanudar& d) {
        EXPECT_EQ(d.lstLista.ListCount(), 3);
        EXPECT_EQ(d.último, 2);
    });
    // With no file at all, the list is empty and REANUDAR does nothing.
    QFile::remove(registros::kGuardar);
    abrirReanudar([](resultados::frmReanudar& d) {
        EXPECT_EQ(d.lstLista.Items, QStringList{"PARTIDAS"});
        d.Type(d.txtContraseña, QStringLiteral("clave"));
        d.KeyPress(13);
        EXPECT_TRUE(d.IsLoaded());
    });
    EXPECT_TRUE(s.dialogos.mensajes.isEmpty());
    EXPECT_TRUE(t().fSinPartida);
}

TEST_F(ReanudarTest, TheMenuCountsOnlySavedGamesTheFileHolds) {
    struct Caso {
        QByteArray cuenta;
        int registros;
        bool activo;
    };
    const Caso casos[] = {
        {" 2 \r\n", 2, true}, {" 3 \r\n", 0, false}, {" 0 \r\n", 2, false},
        {"", 2, true},        {"x", 2, true},        {"-1", 2, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cuenta.constData());
        escribir(registros::kGuardar, QByteArray(c.registros * 65, ' '));
        escribir(registros::kUltimo, c.cuenta);
        reiniciar();
        EXPECT_EQ(t().mnuReanudar.Enabled, c.activo);
    }
}

TEST_F(ReanudarTest, AResumeWhoseRemovalFailsDoesNotStart) {
    ponerGuardadas({ana(), bea(), carlos()});
    const QByteArray antes = leer(registros::kGuardar);
    // Every step before the change is decided: the new files, their syncs, the mark.
    for (int paso = 1; paso <= 14; ++paso) {
        SCOPED_TRACE(paso);
        reiniciar();
        t().último = 3;
        t().mnuReanudar.Enabled = true;
        {
            DiscoAveriado disco(paso);
            reanudar(1);
        }
        EXPECT_FALSE(r().IsLoaded());
        EXPECT_TRUE(t().fSinPartida);
        EXPECT_TRUE(t().lblMensajeError.Visible);
        EXPECT_TRUE(t().fSalirError);
        EXPECT_EQ(t().Modo, 1);
        EXPECT_EQ(guardadas(), (QStringList{"Ana", "Maximiliano Ro", "Carlos"}));
        EXPECT_EQ(leer(registros::kGuardar), antes);
        EXPECT_EQ(QDir().entryList({QStringLiteral("*.nuevo"), registros::kMarca}), QStringList{});
    }
}

// Once the removal is decided (the new file is in, only its count is not), the game is the
// player's: it is played, and the next change in the run or the next start finishes the
// removal, so it is never listed again.
TEST_F(ReanudarTest, AResumeWhoseRemovalWasDecidedIsPlayedAndNeverListedAgain) {
    for (const bool guardarDeNuevo : {false, true}) {
        SCOPED_TRACE(guardarDeNuevo ? "saved again in the run" : "then a start");
        ponerGuardadas({ana(), bea(), carlos()});
        reiniciar();
        {
            DiscoAveriado disco(16);  // the count's rename
            reanudar(1);
        }
        ASSERT_FALSE(t().fSinPartida);
        EXPECT_FALSE(t().fSalirError);
        EXPECT_FALSE(t().lblMensajeError.Visible);
        EXPECT_EQ(t().lblNombre.Caption, QStringLiteral("Ana"));
        if (guardarDeNuevo) {
            guardar();
            EXPECT_EQ(guardadas(), (QStringList{"Maximiliano Ro", "Carlos", "Ana"}));
        } else {
            registros::TerminarCambios(QStringLiteral("."));
            EXPECT_EQ(guardadas(), (QStringList{"Maximiliano Ro", "Carlos"}));
        }
        EXPECT_EQ(QDir().entryList({QStringLiteral("*.nuevo"), registros::kMarca}), QStringList{});
    }
}

// A save whose count did not go in is made, as the player was told: in the same run the resume
// list shows it, and resuming another game keeps it. While that count still cannot go in, no
// list is shown without the game: the resume dialog reports the failure.
TEST_F(ReanudarTest, ASaveWhoseCountDidNotGoInIsListedAndKeptByTheNextResume) {
    for (const bool atascado : {false, true}) {
        SCOPED_TRACE(atascado ? "the count still cannot go in" : "the count goes in");
        ponerGuardadas({ana(), bea(), carlos()});
        reiniciar();
        reanudar(1);  // Ana's game leaves the list
        ASSERT_EQ(t().lblNombre.Caption, QStringLiteral("Ana"));
        {
            // Ana saves it again: the count's rename fails, and so, when stuck, does every try
            // to finish it.
            DiscoAveriado disco(atascado ? std::initializer_list<int>{16, 17, 18, 19, 20, 21}
                                         : std::initializer_list<int>{16});
            guardar();
            EXPECT_FALSE(t().lblMensajeError.Visible);
            if (atascado) {
                ASSERT_TRUE(t().mnuReanudar.Enabled);
                t().mnuReanudar.Activate();
                EXPECT_FALSE(r().IsLoaded());
                EXPECT_TRUE(t().lblMensajeError.Visible);
            }
        }
        if (!atascado) {
            reanudar(1, QStringLiteral("Beta"));
            EXPECT_EQ(t().lblNombre.Caption, QStringLiteral("Maximiliano Ro"));
        }
        reiniciar();
        const QStringList quedan = atascado ? QStringList{"Maximiliano Ro", "Carlos", "Ana"}
                                            : QStringList{"Carlos", "Ana"};
        EXPECT_EQ(guardadas(), quedan);
    }
}

TEST_F(ReanudarTest, AfterATrappedFailureInTheRunNoSavedGameIsTaken) {
    // The probe at the splash fails: a folder stands where "Vel.dat" goes.
    QFile::remove(registros::kVel);
    ASSERT_TRUE(QDir().mkdir(registros::kVel));
    reiniciar();
    ASSERT_TRUE(t().fSalirError);
    ponerGuardadas({ana(), bea(), carlos()});
    const QByteArray antes = leer(registros::kGuardar);
    t().lblMensajeError.Visible = false;  // as a letter judged would have hidden it
    reanudar(2, QStringLiteral("Beta"));
    EXPECT_FALSE(r().IsLoaded());
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_TRUE(t().fSinPartida);
    EXPECT_EQ(guardadas(), (QStringList{"Ana", "Maximiliano Ro", "Carlos"}));
    EXPECT_EQ(leer(registros::kGuardar), antes);
    EXPECT_TRUE(t().mnuReanudar.Enabled);
}

// Runs `prueba` in a child process as an ordinary user on the test's folder (nobody when the
// tests run as root, whose rights open any file); its exit code, 0 when every check held, or
// 77 when no ordinary user can be taken on.
int ComoUsuario(const QString& carpeta, const std::function<int()>& prueba) {
    const pid_t hijo = fork();
    if (hijo < 0) return -1;
    if (hijo == 0) {
        if (geteuid() == 0) {
            constexpr uid_t kNadie = 65534;
            const QDir dir(carpeta);
            for (const QString& n : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
                if (chown(QFile::encodeName(dir.filePath(n)).constData(), kNadie, kNadie) != 0)
                    _exit(77);
            if (chown(QFile::encodeName(carpeta).constData(), kNadie, kNadie) != 0 ||
                setgroups(0, nullptr) != 0 || setresgid(kNadie, kNadie, kNadie) != 0 ||
                setresuid(kNadie, kNadie, kNadie) != 0)
                _exit(77);
        }
        _exit(prueba());
    }
    int estado = 0;
    if (waitpid(hijo, &estado, 0) != hijo || !WIFEXITED(estado)) return -1;
    return WEXITSTATUS(estado);
}

TEST_F(ReanudarTest, AnUnreadableSavedGamesFileShowsTheErrorInsteadOfAnEmptyList) {
    ponerGuardadas({ana(), bea()});
    // A folder where the file should be cannot be read, whoever runs the game.
    QFile::remove(registros::kGuardar);
    ASSERT_TRUE(QDir().mkdir(registros::kGuardar));
    t().mnuReanudar.Activate();
    EXPECT_FALSE(r().IsLoaded());
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_EQ(t().Controls.back(), &t().lblMensajeError);
    EXPECT_TRUE(t().fSalirError);
    EXPECT_EQ(t().Modo, 1);
    ASSERT_TRUE(QDir().rmdir(registros::kGuardar));

    // A file its owner may not read.
    reiniciar();
    ponerGuardadas({ana(), bea()});
    const int resultado = ComoUsuario(carpeta.path(), [this] {
        if (chmod(QFile::encodeName(registros::kGuardar).constData(), 0) != 0) return 1;
        t().mnuReanudar.Activate();
        return (r().IsLoaded() ? 2 : 0) | (t().lblMensajeError.Visible ? 0 : 4);
    });
    if (resultado == 77) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(resultado, 0);
}

TEST_F(ReanudarTest, AFifoInPlaceOfTheSavedGamesShowsTheErrorAndNeverWaits) {
    ponerGuardadas({ana(), bea()});
    QFile::remove(registros::kGuardar);
    ASSERT_EQ(mkfifo(QFile::encodeName(registros::kGuardar).constData(), 0600), 0);
    // Held open here, so that a reader that would wait for a writer reads nothing instead.
    const int escritor =
        open(QFile::encodeName(registros::kGuardar).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(escritor, 0);
    t().mnuReanudar.Activate();
    close(escritor);
    EXPECT_FALSE(r().IsLoaded());
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_EQ(t().Controls.back(), &t().lblMensajeError);
    EXPECT_TRUE(t().fSalirError);
}

TEST_F(ReanudarTest, ASavedGamesFileThatCannotBeWrittenIsStillListed) {
    ponerGuardadas({ana(), bea()});
    const int resultado = ComoUsuario(carpeta.path(), [this] {
        if (chmod(QFile::encodeName(registros::kGuardar).constData(), 0400) != 0 ||
            chmod(".", 0500) != 0)
            return 1;
        int fallos = 0;
        abrirReanudar([&fallos](resultados::frmReanudar& d) {
            if (d.lstLista.ListCount() != 3) fallos |= 2;
            if (d.Label1.Caption != QStringLiteral("Ana")) fallos |= 4;
        });
        if (t().lblMensajeError.Visible) fallos |= 8;
        chmod(".", 0700);
        return fallos;
    });
    if (resultado == 77) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(resultado, 0);
}

// The saved games' file, read when the list was shown, can no longer be read when REANUDAR
// is pressed: the error line shows, no game starts, and the files stay as they were.
TEST_F(ReanudarTest, ReanudarOnAFileThatCanNoLongerBeReadStartsNoGameAndChangesNothing) {
    ponerGuardadas({ana(), bea()});
    const QByteArray cuenta = leer(registros::kUltimo);
    const auto ningunaEmpezada = [this, &cuenta] {
        EXPECT_FALSE(r().IsLoaded());
        EXPECT_TRUE(t().lblMensajeError.Visible);
        EXPECT_TRUE(t().fSinPartida);
        EXPECT_EQ(t().último, 2);
        EXPECT_TRUE(t().mnuReanudar.Enabled);
        EXPECT_EQ(leer(registros::kUltimo), cuenta);
    };
    // A folder now stands where the file stood: nobody can read it.
    abrirReanudar([](resultados::frmReanudar& d) {
        d.lstLista.Select(2);
        d.Type(d.txtContraseña, QStringLiteral("Beta"));
        ASSERT_TRUE(QFile::rename(registros::kGuardar, QStringLiteral("aparte")));
        ASSERT_TRUE(QDir().mkdir(registros::kGuardar));
        d.cmdReanudar.Click();
    });
    ningunaEmpezada();
    EXPECT_TRUE(QDir().rmdir(registros::kGuardar));

    // The file's rights were taken from its owner.
    reiniciar();
    ponerGuardadas({ana(), bea()});
    const QByteArray antes = leer(registros::kGuardar);
    const int resultado = ComoUsuario(carpeta.path(), [this] {
        int fallos = 0;
        abrirReanudar([&fallos](resultados::frmReanudar& d) {
            d.lstLista.Select(2);
            d.Type(d.txtContraseña, QStringLiteral("Beta"));
            if (chmod(QFile::encodeName(registros::kGuardar).constData(), 0) != 0) fallos |= 1;
            d.cmdReanudar.Click();
        });
        fallos |= (r().IsLoaded() ? 2 : 0) | (t().lblMensajeError.Visible ? 0 : 4) |
                  (t().fSinPartida ? 0 : 8) | (t().último == 2 ? 0 : 16);
        return fallos;
    });
    if (resultado == 77) GTEST_SKIP() << "no ordinary user to run as";
    EXPECT_EQ(resultado, 0);
    ASSERT_EQ(chmod(QFile::encodeName(registros::kGuardar).constData(), 0600), 0);
    EXPECT_EQ(leer(registros::kGuardar), antes);
    EXPECT_EQ(leer(registros::kUltimo), cuenta);
}

// A game resumed after one that fell in the last stretch shows its own scenery alone.
TEST_F(ReanudarTest, AGameResumedAfterAFallInTheLastStretchShowsOnlyItsOwnScenery) {
    t().ElegirModo(3);
    empezarEn(28, 22);
    fallar(7);
    ASSERT_TRUE(t().fSinPartida);
    Guardada d = ana();
    d.palabra = 12;
    ponerGuardadas({d});
    reanudar(1);
    ASSERT_FALSE(t().fSinPartida);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(t().picFondo[i].Visible, i == 4) << i;
}

TEST_F(ReanudarTest, NuevoTakesAwayReanudarUntilTheGameEnds) {
    ponerGuardadas({ana()});
    ASSERT_TRUE(t().mnuReanudar.Enabled);
    t().fGuardar = true;  // left over, as a time-out during a save could leave it
    nuevo();
    EXPECT_FALSE(t().fGuardar);
    EXPECT_FALSE(t().mnuReanudar.Enabled);
    t().mnuReanudar.Activate();
    EXPECT_FALSE(s.modal.abiertos.contains(QStringLiteral("frmReanudar")));
    fallar(7);
    EXPECT_TRUE(t().mnuReanudar.Enabled);
}

TEST_F(ReanudarTest, AGameSavedAndResumedPlaysOnFromTheSameWord) {
    t().ElegirModo(5);
    t().ElegirTiempo(3);
    nuevo(QStringLiteral("Lola"));
    t().NúmPalabra = 11;
    sortear({44});
    t().SiguientePalabra();
    const QString palabra = t().PalabraPunto;
    const int alter = t().Alter;
    t().puntos = 130;
    t().plenos = 7;
    t().comodines = 5;
    guardar(QStringLiteral("lola1"));
    ASSERT_TRUE(t().fSinPartida);
    // Another game in between, in another mode.
    t().ElegirModo(4);
    t().ElegirTiempo(registros::kSinLímite);
    nuevo(QStringLiteral("Otro"));
    fallar(7);
    reiniciar();
    reanudar(1, QStringLiteral("lola1"));
    EXPECT_EQ(t().NúmPalabra, 12);
    EXPECT_EQ(t().PalabraPunto, palabra);
    EXPECT_EQ(t().Alter, alter);
    EXPECT_EQ(t().Modo, 5);
    EXPECT_TRUE(t().EntradasModo[4].Checked);
    EXPECT_EQ(t().Tiempo, 3);
    EXPECT_TRUE(t().EntradasTiempo[3].Checked);
    EXPECT_EQ(t().puntos, 130);
    EXPECT_EQ(t().plenos, 7);
    EXPECT_EQ(t().comodines, 5);
    EXPECT_EQ(t().Nombre, QStringLiteral("Lola          "));
    EXPECT_EQ(t().lblNombre.Caption, QStringLiteral("Lola"));
    // The next word steps on as in any game.
    sortear({45});
    resolver();
    EXPECT_EQ(t().NúmPalabra, 13);
    EXPECT_EQ(t().Alter, alter % 2 + 1);
}

}  // namespace
