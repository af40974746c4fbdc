// The twelve tunes: valid General MIDI files of one to three minutes, with a bass and
// chords under the tune, all different.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/media/LectorMedios.h"

namespace {

std::string Nombre(int n) {
    return std::string("Musica") + (n < 10 ? "0" : "") + std::to_string(n) + ".mid";
}

TEST(MusicaTest, DoceArchivosMidiBienFormados) {
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(Nombre(n));
        const lector::Midi m = lector::LeerMidi(lector::Leer(Nombre(n)));
        EXPECT_EQ(m.formato, 1);
        EXPECT_GT(m.division, 0);
        EXPECT_EQ(m.pistasLeidas, m.pistasDeclaradas);
        EXPECT_GE(m.pistasLeidas, 4) << "conductor, tune, chords and bass at least";
        EXPECT_TRUE(m.finDePistaEnTodas);
        EXPECT_FALSE(m.tempos.empty());
    }
}

TEST(MusicaTest, CadaPiezaDuraEntreUnoYTresMinutos) {
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(Nombre(n));
        const double s = lector::LeerMidi(lector::Leer(Nombre(n))).Segundos();
        EXPECT_GE(s, 60.0);
        EXPECT_LE(s, 180.0);
    }
}

TEST(MusicaTest, BajoYAcordesAcompananLaMelodia) {
    // Besides the tune: a bass line, and an instrument that sounds full chords (three or more
    // pitch classes within a bar), struck together or broken.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(Nombre(n));
        const lector::Midi m = lector::LeerMidi(lector::Leer(Nombre(n)));
        std::map<int, std::map<int, std::set<int>>> clasesPorCompas;  // channel, bar, classes
        std::set<int> canales;
        int graves = 0;
        for (const lector::NotaMidi& nota : m.notas) {
            if (nota.canal == 9) continue;
            canales.insert(nota.canal);
            graves += nota.tecla < 55;
            clasesPorCompas[nota.canal][nota.inicio / (4 * m.division)].insert(nota.tecla % 12);
        }
        int compasesConAcorde = 0;
        for (const auto& [canal, compases] : clasesPorCompas) {
            int llenos = 0;
            for (const auto& [compas, clases] : compases) llenos += clases.size() >= 3;
            compasesConAcorde = std::max(compasesConAcorde, llenos);
        }
        EXPECT_GE(canales.size(), 3u) << "tune, chords and bass on channels of their own";
        EXPECT_GE(graves, 30) << "a bass line";
        EXPECT_GE(compasesConAcorde, 20) << "bars of full chords";
    }
}

TEST(MusicaTest, NoHayDosPiezasIguales) {
    // Compared by their tunes: the keys of the first forty notes of the lowest melodic
    // channel, and their rhythm.
    std::vector<std::vector<int>> tonadas;
    for (int n = 1; n <= 12; ++n) {
        lector::Midi m = lector::LeerMidi(lector::Leer(Nombre(n)));
        std::sort(m.notas.begin(), m.notas.end(),
                  [](const lector::NotaMidi& a, const lector::NotaMidi& b) {
                      return a.inicio < b.inicio;
                  });
        std::vector<int> tonada;
        for (const lector::NotaMidi& nota : m.notas)
            if (nota.canal == 0 && tonada.size() < 80) {
                tonada.push_back(nota.tecla);
                tonada.push_back(nota.fin - nota.inicio);
            }
        ASSERT_GE(tonada.size(), 40u) << Nombre(n);
        for (std::size_t k = 0; k < tonadas.size(); ++k)
            EXPECT_NE(tonada, tonadas[k])
                << Nombre(n) << " repeats " << Nombre(static_cast<int>(k) + 1);
        tonadas.push_back(tonada);
    }
}

}  // namespace
