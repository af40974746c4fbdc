// Every test program runs headless and silent, whether CTest or a person starts it, and makes
// its fresh folders in memory when the system has a memory file system: the game syncs every
// data file it writes, which on a disk costs the suite most of its time.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QtGlobal>

namespace {

void PorDefecto(const char* variable, const QByteArray& valor) {
    if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, valor);
}

}  // namespace

int main(int argc, char** argv) {
    PorDefecto("QT_QPA_PLATFORM", "offscreen");
    PorDefecto("SDL_AUDIODRIVER", "dummy");
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable()) PorDefecto("TMPDIR", "/dev/shm");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
