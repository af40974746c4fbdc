#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <csignal>

#include "records/Cerrojo.h"

namespace {

using registros::Cerrojo;

TEST(CerrojoTest, OneCopyHoldsTheFolderUntilItEnds) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    {
        const Cerrojo primera(carpeta.path());
        EXPECT_FALSE(primera.OtraCopia());
        // Each copy opens the lock file on its own, as a second process does.
        const Cerrojo segunda(carpeta.path());
        EXPECT_TRUE(segunda.OtraCopia());
    }
    const Cerrojo después(carpeta.path());
    EXPECT_FALSE(después.OtraCopia());
}

TEST(CerrojoTest, ACopyInAnotherProcessHoldsItUntilItDies) {
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        const Cerrojo suya(carpeta.path());
        const char hecho = suya.OtraCopia() ? 'n' : 's';
        if (write(tubo[1], &hecho, 1) != 1) _exit(1);
        pause();  // held until killed: no code of ours runs at its end
        _exit(0);
    }
    close(tubo[1]);
    char hecho = 0;
    ASSERT_EQ(read(tubo[0], &hecho, 1), 1);
    close(tubo[0]);
    EXPECT_EQ(hecho, 's');
    {
        const Cerrojo mía(carpeta.path());
        EXPECT_TRUE(mía.OtraCopia());
    }
    kill(hijo, SIGKILL);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    const Cerrojo mía(carpeta.path());
    EXPECT_FALSE(mía.OtraCopia());
}

TEST(CerrojoTest, AFolderWithoutALockFileIsNotHeld) {
    // A program folder where no file can be made: the game runs there unlocked.
    const Cerrojo ninguna(QStringLiteral("/proc/self"));
    EXPECT_FALSE(ninguna.OtraCopia());
}

}  // namespace
