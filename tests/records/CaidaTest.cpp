// A crash at any step of a change: the program is killed there, in a child process, so that
// none of its own code runs after it; the next start must find the files as they were before
// the change or as they are after it, every record once, and nothing left behind.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "records/Cambio.h"
#include "records/Disco.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/records/Guardada.h"
#include "tests/records/Operaciones.h"

namespace {

using namespace prueba;

// A disk that kills the program, with no chance to clean up, as step n begins.
class DiscoQueCae : public registros::Disco {
  public:
    explicit DiscoQueCae(int caerEn) : caerEn_(caerEn) {}

  protected:
    bool Paso(int n) override {
        if (n == caerEn_) ::kill(::getpid(), SIGKILL);
        return true;
    }

  private:
    int caerEn_;
};

class CaidaTest : public EnCarpeta, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(CaidaTest, ACrashAtAnyStepLeavesTheStateBeforeOrAfter) {
    {
        const Operación& op = Operaciones()[GetParam()];
        const Recorrido r = Recorrer(op);
        ASSERT_GT(r.pasos, 0);
        ASSERT_NE(r.antes, r.después);
        int antes = 0, después = 0;
        for (int n = 1; n <= r.pasos; ++n) {
            SCOPED_TRACE(n);
            Restaurar(r.antes);
            const pid_t hijo = ::fork();
            ASSERT_GE(hijo, 0);
            if (hijo == 0) {
                DiscoQueCae disco(n);
                registros::UsarDisco(&disco);
                op.hacer();
                ::_exit(0);
            }
            int estado = 0;
            ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
            ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);
            // The next start.
            registros::TerminarCambios(QStringLiteral("."));
            const Foto foto = Fotografiar();
            EXPECT_TRUE(foto == r.antes || foto == r.después);
            antes += foto == r.antes;
            después += foto == r.después;
        }
        std::cout << "[ crash    ] " << op.nombre << ": " << r.pasos << " points, " << antes
                  << " before, " << después << " after\n";
    }
}

INSTANTIATE_TEST_SUITE_P(CadaOperación, CaidaTest,
                         ::testing::Range<std::size_t>(0, Operaciones().size()), NombreDeOperación);

}  // namespace
