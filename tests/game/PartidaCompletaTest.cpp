#include "tests/game/Partida.h"

namespace {

using juego::Tiluk;

struct Modo {
    void (Tiluk::*elegir)();
    const char* lenguas;        // C Spanish, I English, word by word
    const char* nivelesVistos;  // word numbers that open the level screen
};

class PartidaCompletaTest : public prueba::Partida, public ::testing::WithParamInterface<Modo> {};

TEST_P(PartidaCompletaTest, ThirtyWordsWithoutAFailureWinTheGame) {
    ponerDibujos();
    (t().*GetParam().elegir)();
    QStringList niveles;
    s.modal.guiones[QStringLiteral("frmNivel")] = [&](plataforma::Form&) {
        niveles << QString::number(t().NúmPalabra);
    };
    nuevo();
    QString lenguas;
    QString escenas;
    for (int palabra = 1; palabra <= 30; ++palabra) {
        ASSERT_EQ(t().NúmPalabra, palabra);
        ASSERT_FALSE(t().fSinPartida);
        lenguas += t().lblTapa1.Visible ? 'C' : 'I';
        EXPECT_NE(t().lblTapa1.Visible, t().lblTapa2.Visible);
        EXPECT_EQ(t().Traducción.isEmpty(), t().lblTapa1.Visible);
        for (int i = 1; i <= 6; ++i) {
            if (t().picFondo[i].Visible) escenas += QString::number(i);
        }
        EXPECT_EQ(t().lblPalabra.Caption, QString::number(palabra));
        s.reloj.avanzar(2000);
        resolver();
    }
    EXPECT_EQ(lenguas, QString::fromLatin1(GetParam().lenguas));
    EXPECT_EQ(niveles.join(' '), QString::fromLatin1(GetParam().nivelesVistos));
    EXPECT_EQ(escenas, QStringLiteral("222223333344444111115555566666"));
    EXPECT_EQ(t().NúmPalabra, 31);
    EXPECT_TRUE(t().fSinPartida);
    EXPECT_EQ(t().Label5.Caption,
              QStringLiteral("¡Enhorabuena, lo has conseguido! ¿Otra partida?"));
    EXPECT_EQ(t().puntos, 450);
    EXPECT_EQ(t().plenos, 30);
    EXPECT_EQ(t().lblPuntos.Caption, QStringLiteral("450"));
    EXPECT_EQ(t().lblPlenos.Caption, QStringLiteral("30"));
    // 3 to start, one at word 16, one at 200 tiluks; pleno wildcards stop at ten boxes.
    EXPECT_EQ(t().comodines, 10);
    EXPECT_FALSE(t().picTiluk.Visible);
    EXPECT_FALSE(t().tmrTiempo.Enabled);
    EXPECT_TRUE(t().mnuNuevo.Enabled);
    EXPECT_TRUE(t().mnuCasteInglés.Enabled);
    EXPECT_FALSE(t().mnuGuardar.Enabled);
    EXPECT_EQ(t().Caídas, 0);
    EXPECT_EQ(s.modal.abiertos.count(QStringLiteral("frmPuntos")), 29);
}

INSTANTIATE_TEST_SUITE_P(
    CincoModos, PartidaCompletaTest,
    ::testing::Values(
        Modo{&Tiluk::mnuCasteInglés_Click, "CCCCCCCCCCCCCCCIIIIIIIIIIIIIII", "1 6 11 16 21 26"},
        Modo{&Tiluk::mnuInglésCaste_Click, "IIIIIIIIIIIIIIICCCCCCCCCCCCCCC", "1 6 11 16 21 26"},
        Modo{&Tiluk::mnuCastellano_Click, "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", "1 11 21"},
        Modo{&Tiluk::mnuInglés_Click, "IIIIIIIIIIIIIIIIIIIIIIIIIIIIII", "1 11 21"},
        Modo{&Tiluk::mnuCasteInglésAlter_Click, "CICICICICICICICICICICICICICICI", "1 11 21"}));

class CuartaCaídaTest : public prueba::Partida {};

// Four games lost on their second word, BOSS: the first three leave the menus to the player,
// the fourth locks the game; singular and plural players read their own line.
TEST_F(CuartaCaídaTest, TheFourthFallLocksTheGameUntilTheProgramEnds) {
    const struct {
        const char* nombre;
        const char* línea;
    } casos[] = {
        {"Ana", "La clave es BOSS. Jefe. ¡Vaya, Tiluk se ha enfadado y ya no puedes jugar!"},
        {"Ana y Luis", "La clave es BOSS. Jefe. ¡Vaya, Tiluk se ha enfadado y ya no podéis jugar!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        reiniciar();
        t().mnuInglés_Click();
        std::vector<plataforma::MenuItem*> bloqueados = {&t().mnuNuevo,
                                                         &t().mnuSonido,
                                                         &t().mnuÚltimas,
                                                         &t().mnuNormas,
                                                         &t().mnuAcerca,
                                                         &t().mnuCasteInglésHonor,
                                                         &t().mnuInglésCasteHonor,
                                                         &t().mnuCasteHonor,
                                                         &t().mnuInglésHonor,
                                                         &t().mnuCasteoInglésHonor,
                                                         &t().mnuCasteInglés,
                                                         &t().mnuIndefinido,
                                                         &t().mnuCuatroMinutos};
        for (int partida = 1; partida <= 4; ++partida) {
            SCOPED_TRACE(partida);
            for (auto* m : bloqueados) ASSERT_TRUE(m->Enabled) << m->Name.toStdString();
            sortear({7, 2});
            nuevo(QString::fromUtf8(c.nombre));
            resolver();
            ASSERT_EQ(t().PalabraPunto, QStringLiteral("BOSS."));
            fallar(7);
            EXPECT_EQ(t().Caídas, partida);
            EXPECT_TRUE(t().fSinPartida);
            if (partida < 4) s.reloj.avanzar(10000);
        }
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.línea));
        for (auto* m : bloqueados) EXPECT_FALSE(m->Enabled) << m->Name.toStdString();
        EXPECT_FALSE(t().mnuGuardar.Enabled);
        EXPECT_FALSE(t().mnuReanudar.Enabled);
        EXPECT_TRUE(t().mnuSalir.Enabled);
        EXPECT_FALSE(t().tmrTiempo.Enabled);
        // Through the anger and after it, Ctrl+N starts nothing and the line stays.
        s.reloj.avanzar(10000);
        s.modal.abiertos.clear();
        t().mnuNuevo.Activate();
        EXPECT_TRUE(s.modal.abiertos.isEmpty());
        EXPECT_TRUE(t().fSinPartida);
        EXPECT_EQ(t().Label5.Caption, QString::fromUtf8(c.línea));
        for (auto* m : bloqueados) EXPECT_FALSE(m->Enabled) << m->Name.toStdString();
    }
}

TEST_F(CuartaCaídaTest, TheFourthFallSpeaksToOnePlayerInTheSingular) {
    for (int partida = 1; partida <= 4; ++partida) {
        nuevo(QStringLiteral("Ana"));
        fallar(7);
    }
    EXPECT_EQ(t().Label5.Caption,
              QStringLiteral("La clave es ") + t().PalabraPunto + t().Traducción +
                  QStringLiteral(" ¡Vaya, Tiluk se ha enfadado y ya no puedes jugar!"));
}

}  // namespace
