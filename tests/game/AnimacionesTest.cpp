/*
 * Checks Tiluk's animations on the simulated clock: the jump after a word is solved without a
 * failure, the trembling after the sixth failure, the fall after the seventh failure, and the
 * anger at the fourth fall. A Grabadora watches the chosen pictures while the clock advances and
 * records each change as a frame holding its time, control, picture, left, top and visibility. The
 * recorder's times count from when it is created. Each test compares the recorded frames with an
 * expected list and then uses algunaCadena to confirm that no timer is left running.
 */
#include <QFile>
#include <vector>

#include "game/Textos.h"
#include "tests/game/Partida.h"
#include "tests/harness/Grabadora.h"

namespace {

using prueba::Fotograma;
using prueba::Grabadora;
using prueba::Partida;

// The falling figure comes from the program's resources, not from a bitmap on disk, so it survives
// the deletion of bitmaps in the last test.
const QString kCayendo = QStringLiteral(":/art/Picture5.png");

class AnimacionesTest : public Partida {
  protected:
    // Every test begins in mode 3 with the pictures in place, at the same word and position, so
    // the frame lists below hold for each test.
    void SetUp() override {
        Partida::SetUp();
        ponerDibujos();
        t().ElegirModo(3);
        empezarEn(21, 22);  // NIÑA, no hints
    }

    // Seven failures, the last once the anguish of the sixth is over.
    void caer() {
        fallar(6);
        s.reloj.avanzar(2500);
        fallar(1);
    }

    bool armado(const plataforma::Timer& timer) { return s.reloj.armado(timer); }

    // Whether any timer of the four chains is still running.
    bool algunaCadena() {
        auto& w = t();
        for (const plataforma::Timer* c :
             {&w.SaltoTiluk1, &w.SaltoTiluk2, &w.SaltoTiluk3, &w.AngustiaTiluk1, &w.AngustiaTiluk2,
              &w.CaídaTiluk1, &w.CaídaTiluk2, &w.CaídaTiluk3, &w.CaídaTiluk4, &w.CaídaTiluk5,
              &w.EnfadoTiluk1, &w.EnfadoTiluk2, &w.EnfadoTiluk3, &w.EnfadoTiluk4,
              &w.EnfadoTiluk5}) {
            if (armado(*c)) return true;
        }
        return false;
    }
};

TEST_F(AnimacionesTest, AWordSolvedWithoutAFailureMakesTilukJumpFourTimes) {
    // Three pictures cycle every 150 ms, four times over, giving twelve frames that end at 1800
    // ms. The position stays the same throughout.
    const std::vector<Fotograma> salto = {
        {150, "picTiluk", "Tiluk9.bmp", 1020, -60, true},
        {300, "picTiluk", "Tiluk10.bmp", 1020, -60, true},
        {450, "picTiluk", "Tiluk1.bmp", 1020, -60, true},
        {600, "picTiluk", "Tiluk9.bmp", 1020, -60, true},
        {750, "picTiluk", "Tiluk10.bmp", 1020, -60, true},
        {900, "picTiluk", "Tiluk1.bmp", 1020, -60, true},
        {1050, "picTiluk", "Tiluk9.bmp", 1020, -60, true},
        {1200, "picTiluk", "Tiluk10.bmp", 1020, -60, true},
        {1350, "picTiluk", "Tiluk1.bmp", 1020, -60, true},
        {1500, "picTiluk", "Tiluk9.bmp", 1020, -60, true},
        {1650, "picTiluk", "Tiluk10.bmp", 1020, -60, true},
        {1800, "picTiluk", "Tiluk1.bmp", 1020, -60, true},
    };
    // Only a solve with no failure makes Tiluk jump. With one or two failures the recorder sees no
    // frames at all.
    for (int fallos : {0, 1, 2}) {
        SCOPED_TRACE(fallos);
        // Each pass restarts the program and repeats SetUp's start, so failures from the previous
        // pass do not carry over.
        reiniciar();
        t().ElegirModo(3);
        empezarEn(21, 22);
        fallar(fallos);
        resolver();
        ASSERT_EQ(t().NúmPalabra, 22);
        // The recorder is created after the solve, so frame times count from the moment the word
        // was solved.
        Grabadora g(s.reloj, {&t().picTiluk});
        s.reloj.avanzar(5000);
        EXPECT_EQ(g.fotogramas(), fallos == 0 ? salto : std::vector<Fotograma>{});
        // Once the jump is over, both the jump counter and every chain timer must be back at rest.
        EXPECT_EQ(t().NúmSaltos, 0);
        EXPECT_FALSE(algunaCadena());
    }

    // After word 30 no word follows: the jump changes only the picture of the hidden box.
    reiniciar();
    t().ElegirModo(3);
    empezarEn(30, 22);
    resolver();
    ASSERT_TRUE(t().fSinPartida);
    Grabadora g(s.reloj, {&t().picTiluk});
    s.reloj.avanzar(5000);
    // The same twelve frames are expected, only with the picture hidden.
    std::vector<Fotograma> oculto = salto;
    for (Fotograma& f : oculto) f.visible = false;
    EXPECT_EQ(g.fotogramas(), oculto);
}

TEST_F(AnimacionesTest, TheSixthFailureMakesTilukTrembleForTwoSeconds) {
    fallar(6);
    ASSERT_EQ(dibujo(), QStringLiteral("Tiluk5.bmp"));
    Grabadora g(s.reloj, {&t().picTiluk});
    s.reloj.avanzar(5000);
    // The tremble swaps two pictures every 300 ms, giving seven frames through 2100 ms, at a
    // different position from the jump.
    EXPECT_EQ(g.fotogramas(), (std::vector<Fotograma>{
                                  {300, "picTiluk", "Tiluk11.bmp", 7610, -90, true},
                                  {600, "picTiluk", "Tiluk12.bmp", 7610, -90, true},
                                  {900, "picTiluk", "Tiluk11.bmp", 7610, -90, true},
                                  {1200, "picTiluk", "Tiluk12.bmp", 7610, -90, true},
                                  {1500, "picTiluk", "Tiluk11.bmp", 7610, -90, true},
                                  {1800, "picTiluk", "Tiluk12.bmp", 7610, -90, true},
                                  {2100, "picTiluk", "Tiluk11.bmp", 7610, -90, true},
                              }));
    EXPECT_EQ(t().NúmAngustia, 0);
    EXPECT_FALSE(algunaCadena());
}

// Input is ignored from the tremble's first frame at 300 ms up to 2099 ms. It is accepted before
// that frame and again from 2100 ms. All three kinds of input are checked at each moment.
TEST_F(AnimacionesTest, LettersAndTheWildcardWaitWhileTilukTrembles) {
    enum Entrada { kTecla, kTeclaEnPantalla, kComodín };
    const struct {
        int ms;  // after the sixth failure
        bool atendida;
    } momentos[] = {{200, true},   {299, true},  {300, false}, {1000, false},
                    {2099, false}, {2100, true}, {2200, true}};
    for (Entrada entrada : {kTecla, kTeclaEnPantalla, kComodín}) {
        for (const auto& m : momentos) {
            SCOPED_TRACE(testing::Message() << "input " << entrada << " at " << m.ms << " ms");
            reiniciar();
            t().ElegirModo(3);
            empezarEn(21, 22);  // NIÑA
            t().cmdMostrar_Click();
            fallar(6);
            // The message is captured after the failures, so an ignored input can be shown to
            // leave it unchanged.
            const QString línea = t().Label5.Caption;
            // Sounds are cleared so that only the sound of the input itself is looked for.
            s.sonido.órdenes.clear();
            s.reloj.avanzar(m.ms);
            switch (entrada) {
                case kTecla:
                    teclear(QStringLiteral("N"));
                    break;
                case kTeclaEnPantalla:
                    // On-screen keys are numbered from 1, so the label index is N's position in
                    // the keyboard text plus one.
                    t().lblTecla[static_cast<int>(juego::TeclasDelTeclado.indexOf(QChar(u'N'))) + 1]
                        .Click();
                    break;
                case kComodín:
                    t().lblComodín[1].Click();
                    break;
            }
            if (entrada == kComodín) {
                EXPECT_EQ(t().fComodín, m.atendida);
                EXPECT_EQ(s.sonido.órdenes.contains(QStringLiteral("sonTeclado Open Teclado.wav")),
                          m.atendida);
            } else {
                // An accepted N fills the first of the four boxes of NIÑA.
                EXPECT_EQ(casillas(), m.atendida ? QStringLiteral("N___") : QStringLiteral("____"));
                EXPECT_EQ(t().Label5.Caption, m.atendida ? QStringLiteral("Bien.") : línea);
            }
        }
    }
}

// The fall, and at the fourth fall the anger, as the three pictures show them.
std::vector<Fotograma> Caída(bool enfado) {
    std::vector<Fotograma> f = {
        {500, "picTiluk", "Tiluk6.bmp", 9000, -60, false},
        {500, "Picture5", kCayendo, 9300, 1230, true},
        {650, "Picture5", kCayendo, 9300, 2460, true},
        {800, "Picture5", kCayendo, 9300, 3690, true},
        {950, "Picture5", kCayendo, 9300, 3690, false},
        {950, "Picture1", "Tiluk8.bmp", 9060, 5310, true},
        {1450, "Picture1", "Tiluk13.bmp", 9660, 5410, true},
    };
    if (enfado) {
        f.insert(f.end(), {
                              {2150, "Picture1", "Tiluk15.bmp", 9300, 6610, true},
                              {2850, "Picture1", "Tiluk16.bmp", 9760, 5410, true},
                              {5350, "Picture1", "Tiluk14.bmp", 9460, 5410, true},
                              {5650, "Picture1", "Tiluk17.bmp", 10600, 5410, true},
                              {5950, "Picture1", "Tiluk17.bmp", 10600, 5410, false},
                          });
    }
    return f;
}

TEST_F(AnimacionesTest, TilukFallsAndAtTheFourthFallStormsOff) {
    // Caídas is set one below the target before the game starts, so the single fall made by caer
    // brings it to the value being tested.
    for (int caída : {1, 3, 4}) {
        SCOPED_TRACE(caída);
        reiniciar();
        t().ElegirModo(3);
        t().Caídas = static_cast<std::int16_t>(caída - 1);
        empezarEn(21, 22);
        caer();
        ASSERT_EQ(t().Caídas, caída);
        Grabadora g(s.reloj, {&t().picTiluk, &t().Picture5, &t().Picture1});
        s.reloj.avanzar(10000);
        EXPECT_EQ(g.fotogramas(), Caída(caída == 4));
        // After the anger Tiluk is gone for good, and the last timer goes on hiding him.
        EXPECT_EQ(armado(t().EnfadoTiluk5), caída == 4);
        EXPECT_EQ(algunaCadena(), caída == 4);
        // Picture1 stays visible after every fall except the one that ends in anger.
        EXPECT_FALSE(t().picTiluk.Visible);
        EXPECT_FALSE(t().Picture5.Visible);
        EXPECT_EQ(t().Picture1.Visible, caída != 4);
    }
}

TEST_F(AnimacionesTest, TheFallenTilukSpeaksWhenHeLands) {
    for (int caída : {1, 4}) {
        SCOPED_TRACE(caída);
        reiniciar();
        t().ElegirModo(3);
        t().Caídas = static_cast<std::int16_t>(caída - 1);
        empezarEn(21, 22);
        // A known tooltip is put in place so the test can tell when the remark is drawn afresh.
        const QString antes = QStringLiteral("(the remark of the last fall)");
        t().Picture1.ToolTipText = antes;
        caer();
        // 499 ms plus 1 ms reaches the 500 ms frame, where the label is shown but still empty.
        s.reloj.avanzar(499);
        EXPECT_FALSE(t().lblComentCaída.Visible);
        s.reloj.avanzar(1);
        EXPECT_TRUE(t().lblComentCaída.Visible);  // shown empty until he lands
        EXPECT_TRUE(t().lblComentCaída.Caption->isEmpty());
        // 949 ms more brings the total to 1449 ms; the extra 1 ms reaches 1450 ms, the frame where
        // Tiluk lands.
        s.reloj.avanzar(949);
        EXPECT_EQ(t().Picture1.ToolTipText, antes);
        EXPECT_TRUE(t().lblComentCaída.Caption->isEmpty());
        s.reloj.avanzar(1);
        // The remark has been drawn afresh; at the fourth fall only the label keeps it.
        EXPECT_NE(t().Picture1.ToolTipText, antes);
        if (caída == 4) {
            EXPECT_TRUE(t().Picture1.ToolTipText->isEmpty());
        } else {
            EXPECT_EQ(t().lblComentCaída.Caption, t().Picture1.ToolTipText);
        }
        EXPECT_TRUE(t().lblComentCaída.Visible);
        s.reloj.avanzar(10000);
        EXPECT_TRUE(t().lblComentCaída.Visible);
    }
}

TEST_F(AnimacionesTest, ANewGameDoesNotStopAFallUnderWay) {
    caer();
    // Advancing 700 ms passes the 500 ms and 650 ms steps of the fall.
    s.reloj.avanzar(700);  // the falling figure at its second height
    nuevo();
    EXPECT_FALSE(t().Picture5.Visible);
    EXPECT_EQ(t().Picture5.Top, 1230);
    EXPECT_FALSE(t().lblComentCaída.Visible);
    Grabadora g(s.reloj, {&t().picTiluk, &t().Picture5, &t().Picture1});
    // The recorder starts at 700 ms, so the chain's 800, 950 and 1450 ms steps appear at 100, 250
    // and 750 ms. The new game hides the pictures but does not stop the chain.
    s.reloj.avanzar(5000);
    EXPECT_EQ(g.fotogramas(), (std::vector<Fotograma>{
                                  {100, "Picture5", kCayendo, 9300, 3690, true},
                                  {250, "Picture5", kCayendo, 9300, 3690, false},
                                  {250, "Picture1", "Tiluk8.bmp", 9060, 5310, true},
                                  {750, "Picture1", "Tiluk13.bmp", 9660, 5410, true},
                              }));
    EXPECT_FALSE(t().lblComentCaída.Visible);
    EXPECT_FALSE(t().fSinPartida);
}

// Caídas at 3 makes this the fourth fall, so every chain runs, the anger chain included.
TEST_F(AnimacionesTest, WithoutTheBitmapsTheChainsRunOnWithEmptyPictures) {
    for (int n : {1, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
        QFile::remove(QStringLiteral("Tiluk%1.bmp").arg(n));
    }
    t().Caídas = 3;
    fallar(6);
    // At 300 ms the tremble's first frame is drawn: there is no picture to load, but the position
    // is still set.
    s.reloj.avanzar(300);
    EXPECT_TRUE(t().picTiluk.Picture->empty());
    EXPECT_EQ(t().picTiluk.Top, -90);
    // 300 ms plus 2200 ms makes the same 2500 ms wait that caer uses before the seventh failure.
    s.reloj.avanzar(2200);
    fallar(1);
    Grabadora g(s.reloj, {&t().picTiluk, &t().Picture5, &t().Picture1});
    s.reloj.avanzar(10000);
    std::vector<Fotograma> vacía = Caída(true);
    for (Fotograma& f : vacía) {
        // Only the resource figure keeps its picture; every missing bitmap is expected as an empty
        // one.
        if (f.dibujo != kCayendo) f.dibujo.clear();
    }
    EXPECT_EQ(g.fotogramas(), vacía);
}

}  // namespace
