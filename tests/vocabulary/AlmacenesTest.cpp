/*
 * Checks how the Castilian and English word stores choose a position. A resumed game reads the
 * word at its stored position with no seeding or draw, while any other load reseeds and draws one
 * of 4000 positions. Out-of-range positions are drawn afresh even when resuming, and each store's
 * fields keep their values after Unload. Every load here is Load followed by Unload, with draws
 * taken from the harness's scripted random source, whose seed and draw counts are checked.
 */
#include "tests/harness/Banco.h"

#include <set>

#include "vocabulary/Listas.h"

namespace {

using prueba::Banco;

class AlmacenesTest : public Banco {
  protected:
    void cargarCastellano() {
        p->frmCastellano.Load();
        p->frmCastellano.Unload();
    }
    void cargarInglés() {
        p->frmInglés.Load();
        p->frmInglés.Unload();
    }
};

TEST_F(AlmacenesTest, AResumedGameFetchesTheWordAtItsPosition) {
    // With fReanudar set, the positions are used as given, so the seed and draw counts stay at
    // zero.
    p->Tiluk.fReanudar = true;
    const struct {
        std::int16_t pos;
        const char *castel, *inglés, *español;
    } casos[] = {{1, "PANADERO", "AIRPORT", "Aeropuerto"},
                 {4000, "FALSILLA", "PLIGHT", "Mala situación, crisis"}};
    for (const auto& c : casos) {
        p->frmCastellano.Aleator = c.pos;
        p->frmInglés.Alea = c.pos;
        cargarCastellano();
        cargarInglés();
        EXPECT_EQ(p->frmCastellano.Castel, QString::fromUtf8(c.castel));
        EXPECT_EQ(p->frmInglés.Inglés, QString::fromUtf8(c.inglés));
        EXPECT_EQ(p->frmInglés.Español, QString::fromUtf8(c.español));
        EXPECT_EQ(p->frmCastellano.Aleator, c.pos);
        EXPECT_EQ(p->frmInglés.Alea, c.pos);
    }
    EXPECT_EQ(s.azar.semillas, 0);
    EXPECT_EQ(s.azar.sorteos, 0);
}

TEST_F(AlmacenesTest, EveryOtherLoadReseedsAndDrawsAFreshPosition) {
    // Traced through the loads, 0.0 gives position 1, 0.99999999 gives 4000 and 0.5 gives 2001.
    // Three Castilian loads and two English ones use the five values.
    s.azar.guion[plataforma::DrawPurpose::WordStore] = {0.0, 0.99999999, 0.5, 0.0, 0.99999999};
    const std::int16_t esperadas[] = {1, 4000, 2001};
    for (std::int16_t esperada : esperadas) {
        cargarCastellano();
        EXPECT_EQ(p->frmCastellano.Aleator, esperada);
        EXPECT_EQ(p->frmCastellano.Castel, vocabulario::ListaCastel()[esperada]);
    }
    cargarInglés();
    EXPECT_EQ(p->frmInglés.Alea, 1);
    cargarInglés();
    EXPECT_EQ(p->frmInglés.Alea, 4000);
    EXPECT_EQ(p->frmInglés.Español, QStringLiteral("Mala situación, crisis"));
    // Each load reseeds once and draws once, so five loads give five of each.
    EXPECT_EQ(s.azar.semillas, 5);
    EXPECT_EQ(s.azar.sorteos, 5);
    // Once the script runs out, real draws with the clock moved 7 ms per load must stay within
    // 1–4000 and match the lists at that index.
    for (int i = 0; i < 200; ++i) {
        s.reloj.avanzar(7);
        cargarInglés();
        ASSERT_GE(p->frmInglés.Alea, 1);
        ASSERT_LE(p->frmInglés.Alea, 4000);
        EXPECT_EQ(p->frmInglés.Inglés, vocabulario::ListaInglés()[p->frmInglés.Alea]);
        EXPECT_EQ(p->frmInglés.Español, vocabulario::ListaEspañol()[p->frmInglés.Alea]);
    }
}

TEST_F(AlmacenesTest, DrawsWithinOneClockReadingStillDiffer) {
    std::set<std::int16_t> posiciones;
    // Twenty loads with the clock not moving must still give more than 15 distinct positions.
    for (int i = 0; i < 20; ++i) {
        cargarCastellano();
        posiciones.insert(p->frmCastellano.Aleator);
    }
    EXPECT_GT(posiciones.size(), 15u);
}

TEST_F(AlmacenesTest, EachStoreKeepsToItsOwnWordsAndTheyOutliveTheUnload) {
    EXPECT_EQ(p->frmInglés.Alea, 0);
    EXPECT_TRUE(p->frmInglés.Inglés.isEmpty());
    EXPECT_TRUE(p->frmInglés.Español.isEmpty());
    cargarCastellano();
    // Loading the Castilian store leaves the English store at its empty start.
    EXPECT_EQ(p->frmInglés.Alea, 0);
    EXPECT_TRUE(p->frmInglés.Inglés.isEmpty());
    const QString castel = p->frmCastellano.Castel;
    const auto aleator = p->frmCastellano.Aleator;
    cargarInglés();
    EXPECT_EQ(p->frmCastellano.Castel, castel);
    EXPECT_EQ(p->frmCastellano.Aleator, aleator);
    EXPECT_FALSE(p->frmCastellano.IsLoaded());
    EXPECT_FALSE(p->frmInglés.IsLoaded());
    const int sorteos = s.azar.sorteos;
    p->frmInglés.Alea = 77;  // assigning loads nothing
    EXPECT_FALSE(p->frmInglés.IsLoaded());
    EXPECT_EQ(s.azar.sorteos, sorteos);
}

TEST_F(AlmacenesTest, ADamagedPositionIsDrawnAfreshNeverReadOutsideTheLists) {
    p->Tiluk.fReanudar = true;
    // Zero, negatives and values past 4000 are all drawn anew, even though fReanudar asks for the
    // stored position.
    for (std::int16_t dañada :
         {std::int16_t{0}, std::int16_t{-5}, std::int16_t{4001}, std::int16_t{32767}}) {
        p->frmCastellano.Aleator = dañada;
        p->frmInglés.Alea = dañada;
        cargarCastellano();
        cargarInglés();
        EXPECT_GE(p->frmCastellano.Aleator, 1);
        EXPECT_LE(p->frmCastellano.Aleator, 4000);
        EXPECT_FALSE(p->frmCastellano.Castel.isEmpty());
        EXPECT_GE(p->frmInglés.Alea, 1);
        EXPECT_LE(p->frmInglés.Alea, 4000);
        EXPECT_FALSE(p->frmInglés.Español.isEmpty());
    }
}

}  // namespace
