// A full disk at any byte of a change: in a child process whose files may not grow past a
// limit (the size limit fails a write as a full disk does), each change either is made whole
// or fails, reported, with every old file byte for byte and nothing left behind.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>

#include "tests/harness/EnCarpeta.h"
#include "tests/records/Guardada.h"
#include "tests/records/Operaciones.h"

namespace {

using namespace prueba;

class DiscoLlenoTest : public EnCarpeta, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(DiscoLlenoTest, AChangeCutByAFullDiskIsNotMadeAndSaysSo) {
    {
        const Operación& op = Operaciones()[GetParam()];
        const Recorrido r = Recorrer(op);
        qsizetype mayor = 0;
        for (const auto& [nombre, bytes] : r.después) mayor = std::max(mayor, bytes.size());
        int fallidos = 0, hechos = 0;
        for (qsizetype límite = 0; límite <= mayor + 8; límite += 3) {
            SCOPED_TRACE(límite);
            Restaurar(r.antes);
            const pid_t hijo = ::fork();
            ASSERT_GE(hijo, 0);
            if (hijo == 0) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit tope{static_cast<rlim_t>(límite), static_cast<rlim_t>(límite)};
                if (::setrlimit(RLIMIT_FSIZE, &tope) != 0) ::_exit(2);
                ::_exit(op.hacer() ? 0 : 1);
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
            ASSERT_TRUE(WIFEXITED(estado));
            const int salida = WEXITSTATUS(estado);
            ASSERT_TRUE(salida == 0 || salida == 1);
            EXPECT_EQ(Fotografiar(), salida == 0 ? r.después : r.antes);
            // With room for the largest file, the change is made.
            if (límite >= mayor) {
                EXPECT_EQ(salida, 0);
            }
            (salida == 0 ? hechos : fallidos)++;
        }
        EXPECT_GT(fallidos, 0);
        std::cout << "[ full disk] " << op.nombre << ": " << fallidos + hechos << " limits, "
                  << fallidos << " refused whole, " << hechos << " made\n";
    }
}

INSTANTIATE_TEST_SUITE_P(CadaOperación, DiscoLlenoTest,
                         ::testing::Range<std::size_t>(0, Operaciones().size()), NombreDeOperación);

}  // namespace
