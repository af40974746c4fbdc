/*
 * Drives the save-game dialog from start to end and checks the two files it writes: kGuardar,
 * which holds 65-byte slots, and the count file kUltimo. Each test starts a game with enJuego,
 * opens the dialog through the menu with a script, then reads the files back. Password checks, a
 * timeout, a trapped failure, injected disk faults and a file-size limit in a forked child are
 * each expected to leave earlier slots and the count byte for byte. A save that succeeds also ends
 * the game and resets the menus and the wildcard boxes.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "records/Cambio.h"

#include "tests/harness/DiscoAveriado.h"
#include "tests/results/Guardadas.h"

namespace {

using prueba::DiscoAveriado;

// Fixture adding a ready game to the save-and-resume helpers.
class GuardarTest : public prueba::Guardadas {
  protected:
    // A game of mode 1 at word 5 ("NIÑA" plays no role in it: any Spanish word does).
    void enJuego() {
        enPalabra5();
        // The 61 points and 3 full words come back as " 61 " and " 3 " in the record. Aleator 22
        // and Alea 0 match its last two fields, " 22  " and " 0   ".
        t().puntos = 61;
        t().plenos = 3;
        p->frmCastellano.Aleator = 22;
        p->frmInglés.Alea = 0;
    }
};

TEST_F(GuardarTest, ThePasswordsAreCheckedBeforeAnythingIsSaved) {
    // Each row gives the typed password, the repeated one, the single message expected, what each
    // box holds afterwards, and which box gets the focus.
    struct Caso {
        const char* clave;
        const char* repetida;
        const char* mensaje;
        const char* quedaClave;
        const char* quedaRepetida;
        const char* foco;
    };
    // A mismatch, even by case or by a trailing blank, empties both boxes and sends the focus back
    // to the first. An empty repeat keeps the first box.
    const Caso casos[] = {
        {"", "", "Hay que escribir una contraseña.", "", "", "txtContraseña"},
        {"", "abc", "Hay que escribir una contraseña.", "", "", "txtContraseña"},
        {"abc", "", "Hay que repetir la contraseña.", "abc", "", "txtContrarep"},
        {"abc", "ABC", "Las contraseñas no coinciden.", "", "", "txtContraseña"},
        {"abc", "abc ", "Las contraseñas no coinciden.", "", "", "txtContraseña"},
    };
    enJuego();
    // A resumed name keeps its blanks, and so does the title.
    t().Nombre = QStringLiteral("Ana           ");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensaje);
        s.dialogos.mensajes.clear();
        s.dialogos.títulos.clear();
        abrirGuardar([&](resultados::frmGuardar& d) {
            EXPECT_EQ(d.ActiveControl, &d.txtContraseña);  // first in tab order
            d.Type(d.txtContraseña, QString::fromUtf8(c.clave));
            d.Type(d.txtContrarep, QString::fromUtf8(c.repetida));
            d.KeyPress(13);
            EXPECT_TRUE(d.IsLoaded());
            EXPECT_EQ(d.txtContraseña.Text, QString::fromUtf8(c.quedaClave));
            EXPECT_EQ(d.txtContrarep.Text, QString::fromUtf8(c.quedaRepetida));
            EXPECT_EQ(d.ActiveControl->Name, QString::fromUtf8(c.foco));
            EXPECT_TRUE(t().Contraseña.isEmpty());  // never kept after the check
            // Esc cancels, so the next case starts with a fresh dialog.
            d.KeyPress(27);
        });
        EXPECT_EQ(s.dialogos.mensajes, QStringList{QString::fromUtf8(c.mensaje)});
        // The message title is the untrimmed name with "..." after it.
        EXPECT_EQ(s.dialogos.títulos, QStringList{QStringLiteral("Ana           ...")});
    }
    // No case reached the disk: there is no record file, and the count file still reads zero.
    EXPECT_FALSE(QFile::exists(registros::kGuardar));
    EXPECT_EQ(leer(registros::kUltimo), QByteArray(" 0 \r\n"));
    // Cancelling leaves the game going, with "Guardar partida" still there.
    EXPECT_FALSE(t().fSinPartida);
    EXPECT_TRUE(t().mnuGuardar.Enabled);
    EXPECT_TRUE(t().tmrTiempo.Enabled);
}

TEST_F(GuardarTest, ASaveWritesTheRecordAndEndsTheGame) {
    enJuego();
    t().comodines = 10;
    // Box 1 is hidden mid-blink and a wildcard is armed, so the test can check that the save
    // resets both.
    for (int i = 1; i <= 10; ++i) t().lblComodín[i].Visible = i != 1;  // hidden by the blink
    t().comod = 1;
    t().fComodín = true;
    t().tmrComodín1.Enabled = true;
    const int fallos = t().Fallo;
    abrirGuardar([](resultados::frmGuardar& d) {
        EXPECT_EQ(d.txtFecha.Text, QStringLiteral("14-12-2026"));
        EXPECT_TRUE(d.txtFecha.Locked);
        EXPECT_FALSE(d.txtFecha.Enabled);
        // Typed with blanks around it. The record stores "Clave 1" followed by three blanks, so
        // the leading blank is dropped and the field is padded to ten.
        d.Type(d.txtContraseña, QStringLiteral(" Clave 1 "));
        d.Type(d.txtContrarep, QStringLiteral(" Clave 1 "));
        d.cmdGuardar.Click();
        EXPECT_FALSE(d.IsLoaded());
    });
    // Field widths traced: word 3, mode 2, 2, time 3, points 4, full words 3, wildcards 2 (offset
    // 17), name 14 (offset 19), date 11 (offset 33), password 10 (offset 44), then 5 and 5. That
    // makes 64 bytes, and the trailing blank makes the 65-byte slot.
    const QByteArray registro = QByteArray(" 5 ") + " 1" + " 0" + " 60" + " 61 " + " 3 " + "10" +
                                "Ana           " + "14-12-2026 " + "Clave 1   " + " 22  " + " 0   ";
    EXPECT_EQ(leer(registros::kGuardar), registro + ' ');
    EXPECT_EQ(leer(registros::kUltimo), QByteArray(" 1 \r\n"));
    const auto permisos = QFile::permissions(registros::kGuardar);
    // The record file holds passwords, so it must carry no read bit for group or others.
    EXPECT_FALSE(permisos & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

    // The game ended without a failure, through the end-of-game block.
    EXPECT_TRUE(t().fSinPartida);
    // Fallo is unchanged, because the save ends the game without counting a failure.
    EXPECT_EQ(t().Fallo, fallos);
    EXPECT_FALSE(t().fGuardar);
    EXPECT_FALSE(t().tmrTiempo.Enabled);
    EXPECT_TRUE(t().mnuNuevo.Enabled);
    EXPECT_TRUE(t().mnuReanudar.Enabled);
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    EXPECT_EQ(t().Label5.Caption, QStringLiteral("PARTIDA GUARDADA. Fin de juego."));
    // An armed wildcard is disarmed and the first box shows again.
    EXPECT_EQ(t().comod, 0);
    EXPECT_FALSE(t().fComodín);
    EXPECT_FALSE(t().tmrComodín1.Enabled);
    EXPECT_TRUE(t().lblComodín[1].Visible);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(t().lblComodín[i].ToolTipText->isEmpty());
    EXPECT_TRUE(t().picTiluk.ToolTipText->isEmpty());
    EXPECT_EQ(t().Fecha, QStringLiteral("14-12-2026"));
    EXPECT_TRUE(t().Contraseña.isEmpty());
}

TEST_F(GuardarTest, SavedGamesGoOneAfterAnotherWithTheirDatesAndWildcards) {
    struct Caso {
        int comodines;
        std::int64_t días;  // from 14-12-2026
        QByteArray campoComodines, campoFecha;
    };
    // Wildcards are two characters aligned right ("10" fills them). The date is padded to 11, and
    // a later day shifts the clock past the year's end.
    const Caso casos[] = {
        {0, 0, " 0", "14-12-2026 "},
        {9, 18, " 9", "1-1-2027   "},
        {10, 0, "10", "14-12-2026 "},
    };
    for (const Caso& c : casos) {
        enJuego();
        t().comodines = static_cast<std::int16_t>(c.comodines);
        // The clock is moved forward for this save only and moved back after it, so each case
        // counts its days from the same base.
        s.reloj.cambiarHora(c.días * 86'400'000);
        guardar();
        s.reloj.cambiarHora(-c.días * 86'400'000);
    }
    const QByteArray todo = leer(registros::kGuardar);
    // Three saves append three 65-byte slots in the order they were made.
    ASSERT_EQ(todo.size(), 3 * 65);
    for (int i = 0; i < 3; ++i) {
        // Offsets 17 and 33 are the wildcard and date fields traced in the record above.
        EXPECT_EQ(todo.mid(i * 65 + 17, 2), casos[i].campoComodines);
        EXPECT_EQ(todo.mid(i * 65 + 33, 11), casos[i].campoFecha);
    }
    EXPECT_EQ(leer(registros::kUltimo), QByteArray(" 3 \r\n"));
}

TEST_F(GuardarTest, APasswordHoldsTenCharactersAndBlanksOnlyIsStoredEmpty) {
    enJuego();
    abrirGuardar([](resultados::frmGuardar& d) {
        d.Type(d.txtContraseña, QStringLiteral("0123456789X"));
        // MaxLength 10 drops the eleventh character as it is typed.
        EXPECT_EQ(d.txtContraseña.Text, QStringLiteral("0123456789"));
        d.Type(d.txtContrarep, QStringLiteral("0123456789"));
        d.KeyPress(13);
    });
    enJuego();
    // The second save has a password of blanks only.
    guardar(QStringLiteral("   "));
    const QByteArray todo = leer(registros::kGuardar);
    EXPECT_EQ(todo.mid(44, 10), QByteArray("0123456789"));
    // The password field sits at offset 44 of each slot. Blanks only are stored as ten blanks, the
    // same as an empty password.
    EXPECT_EQ(todo.mid(65 + 44, 10), QByteArray(10, ' '));
}

TEST_F(GuardarTest, ATimeOutBehindTheDialogClosesItAndSavesNothing) {
    // Sets a word time limit that the 61-second advance inside the dialog outruns.
    t().ElegirTiempo(1);
    enJuego();
    abrirGuardar([this](resultados::frmGuardar& d) {
        d.Type(d.txtContraseña, QStringLiteral("clave"));
        d.Type(d.txtContrarep, QStringLiteral("clave"));
        s.reloj.avanzar(61'000);  // the word clock runs out meanwhile
        ASSERT_TRUE(t().fSinPartida);
        EXPECT_FALSE(d.IsLoaded());
        EXPECT_TRUE(d.txtContraseña.Text->isEmpty());  // no password kept
    });
    EXPECT_FALSE(QFile::exists(registros::kGuardar));
    EXPECT_EQ(leer(registros::kUltimo), QByteArray(" 0 \r\n"));
    EXPECT_TRUE(t().Label5.Caption->startsWith(QStringLiteral("¡TIEMPO! La palabra clave es ")));
    // The timeout clears fGuardar, and Label5 takes the timeout text rather than the save text.
    EXPECT_FALSE(t().fGuardar);
}

TEST_F(GuardarTest, AfterATrappedFailureInTheRunNothingIsSaved) {
    enJuego();
    // A first save gives the baseline that the failed save below must leave untouched.
    guardar();
    const QByteArray guardadas = leer(registros::kGuardar);
    const QByteArray cuenta = leer(registros::kUltimo);
    // The write test at word 8 fails: a folder stands where "IyC.rnd" goes.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("IyC.rnd")));
    enJuego();
    // Placed at word 7, so that SiguientePalabra moves to word 8, where the write test runs.
    t().NúmPalabra = 7;
    sortear({23});
    t().SiguientePalabra();
    ASSERT_TRUE(t().fSalirError);
    t().lblMensajeError.Visible = false;  // as a letter judged would have hidden it
    guardar();
    // The dialog is not left open, and the error label shows again.
    EXPECT_FALSE(g().IsLoaded());
    EXPECT_TRUE(t().lblMensajeError.Visible);
    EXPECT_FALSE(t().fSinPartida);  // the game goes on until the clock ends the program
    EXPECT_NE(t().Label5.Caption, QStringLiteral("PARTIDA GUARDADA. Fin de juego."));
    EXPECT_EQ(leer(registros::kGuardar), guardadas);
    EXPECT_EQ(leer(registros::kUltimo), cuenta);
}

TEST_F(GuardarTest, AFailedSaveTakesTheErrorRoadAndLosesNoEarlierGame) {
    enJuego();
    guardar();
    const QByteArray antes = leer(registros::kGuardar);
    // Every step before the change is decided: the new files, their syncs, the mark.
    for (int paso = 1; paso <= 14; ++paso) {
        SCOPED_TRACE(paso);
        // The error flags are cleared on each step, so that each step has to raise them afresh.
        t().lblMensajeError.Visible = false;
        t().fSalirError = false;
        enJuego();
        {
            // The fault is armed only inside this block. Its scope ends before the checks read the
            // files.
            DiscoAveriado disco(paso);
            guardar();
        }
        EXPECT_FALSE(g().IsLoaded());
        EXPECT_TRUE(t().lblMensajeError.Visible);
        EXPECT_TRUE(t().fSalirError);
        EXPECT_FALSE(t().fSinPartida);  // the game goes on until the clock ends the program
        EXPECT_TRUE(t().Contraseña.isEmpty());
        EXPECT_NE(t().Label5.Caption, QStringLiteral("PARTIDA GUARDADA. Fin de juego."));
        EXPECT_EQ(leer(registros::kGuardar), antes);
        // The count stays at the one game saved before the loop.
        EXPECT_EQ(leer(registros::kUltimo), QByteArray(" 1 \r\n"));
        // No "*.nuevo" file or mark file is left behind after the failure.
        EXPECT_EQ(QDir().entryList({QStringLiteral("*.nuevo"), registros::kMarca}), QStringList{});
    }
}

TEST_F(GuardarTest, ASaveOnAFullDiskTakesTheErrorRoadAndKeepsEveryByte) {
    enJuego();
    guardar(QStringLiteral("uno"));
    enJuego();
    guardar(QStringLiteral("dos"));
    const QByteArray guardadas = leer(registros::kGuardar), ultimo = leer(registros::kUltimo);
    // Two saves of 65 bytes each make 130.
    ASSERT_EQ(guardadas.size(), 2 * 65);
    // The new file holds three games (195 bytes): a disk that fills anywhere before its end.
    for (int límite : {0, 1, 64, 65, 130, 194}) {
        SCOPED_TRACE(límite);
        enJuego();
        // Forked so that the file-size limit and the ignored signal affect only the child. The
        // parent then reads the files the child left.
        const pid_t hijo = ::fork();
        ASSERT_GE(hijo, 0);
        if (hijo == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit tope{static_cast<rlim_t>(límite), static_cast<rlim_t>(límite)};
            ::setrlimit(RLIMIT_FSIZE, &tope);
            guardar(QStringLiteral("tres"));
            // The child cannot use the parent's expectations, so it folds every check into its
            // exit status.
            const bool atrapado = t().lblMensajeError.Visible && t().fSalirError && !t().fGuardar &&
                                  !g().IsLoaded() &&
                                  t().Label5.Caption != u"PARTIDA GUARDADA. Fin de juego.";
            ::_exit(atrapado ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
        // Passes only if the child ended normally with status 0.
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
        EXPECT_EQ(leer(registros::kGuardar), guardadas);
        EXPECT_EQ(leer(registros::kUltimo), ultimo);
        EXPECT_EQ(QDir().entryList({QStringLiteral("*.nuevo"), registros::kMarca}), QStringList{});
    }
}

TEST_F(GuardarTest, TheMenuOffersSavingFromWordThreeUntilTheFirstLetter) {
    // A new game starts below word 3, so saving is not offered yet.
    nuevo();
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    t().NúmPalabra = 2;
    sortear({22});
    t().SiguientePalabra();
    // At word 3 the menu entry turns on.
    EXPECT_TRUE(t().mnuGuardar.Enabled);
    teclear(QStringLiteral("Z"));
    // A typed letter turns it off again, and activating the disabled entry opens no dialog.
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    t().mnuGuardar.Activate();
    EXPECT_FALSE(s.modal.abiertos.contains(QStringLiteral("frmGuardar")));
}

}  // namespace
