// The program as a player starts it, on an X server with a window manager, left by its own way
// out: Esc on the splash ends it at once with exit code 0. That way out ends through _Exit; a
// sanitized build checks for leaks there first, so that under the asan preset a leak anywhere
// in a real run fails this test with the sanitizer's report.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include "tests/platform/wm/PantallaConGestor.h"

namespace {

// xdotool's answer, its first line; none when it failed or was still waiting after 30 s.
QString Xdotool(const QStringList& argumentos) {
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), argumentos);
    if (!xdotool.waitForFinished(30000)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return {};
    }
    if (xdotool.exitStatus() != QProcess::NormalExit || xdotool.exitCode() != 0) return {};
    return QString::fromLatin1(xdotool.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0);
}

TEST(SalidaTest, EscOnTheSplashEndsTheRealProgramCleanly) {
    prueba::PantallaConGestor pantalla;
    QString porQué;
    if (!pantalla.abrir(porQué)) GTEST_SKIP() << porQué.toStdString();
    QTemporaryDir datos;
    ASSERT_TRUE(datos.isValid());
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    entorno.insert(QStringLiteral("XDG_DATA_HOME"), datos.path());
    QProcess juego;
    juego.setProcessEnvironment(entorno);
    juego.start(QStringLiteral(TILUK_GAME_DIR "/tiluk"), {});
    ASSERT_TRUE(juego.waitForStarted(30000));

    const QString presentación = Xdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                                          QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                          QStringLiteral("pulsa una tecla")});
    if (!presentación.isEmpty()) {
        Xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), presentación,
                 QStringLiteral("key"), QStringLiteral("Escape")});
    }
    const bool terminado = juego.waitForFinished(60000);
    if (!terminado) {
        juego.kill();
        juego.waitForFinished();
    }
    const QString errores = QString::fromLocal8Bit(juego.readAllStandardError());
    ASSERT_FALSE(presentación.isEmpty()) << "the splash never showed\n" << errores.toStdString();
    ASSERT_TRUE(terminado) << "Esc on the splash did not end the program\n"
                           << errores.toStdString();
    EXPECT_EQ(juego.exitStatus(), QProcess::NormalExit) << errores.toStdString();
    EXPECT_EQ(juego.exitCode(), 0) << errores.toStdString();
    EXPECT_FALSE(errores.contains(QStringLiteral("LeakSanitizer"))) << errores.toStdString();
}

}  // namespace
