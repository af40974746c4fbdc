/*
 * Holds the fixed tables of the five game modes and the five time limits as function-local
 * statics, built on first use and returned by reference, so every caller reads the same entries.
 * The lookups by number return a pointer into those tables, or null for an unknown number, and the
 * name and text helpers wrap the same lookups as optionals. PalabraCastellana turns a mode's
 * language rule into the language of one word.
 */
#include "records/Modos.h"

namespace registros {

bool PalabraCastellana(const ReglaIdioma& regla, int palabra, int alter) {
    // Mode 2 takes this branch: words 1-15 come out English and 16-30 Spanish.
    if (regla.inglésPrimero) return palabra > 15;
    if (regla.alterno) return alter == 1;
    // Mode 1 {16, 15}: word 15 fails `palabra >= 16` and is Spanish; word 16 passes both tests and
    // is English. Mode 3 {32, 40}: no word 1-30 reaches 32, so all are Spanish. Mode 4 {1, 0}:
    // every word from 1 on passes both, so all are English.
    return !(palabra >= regla.primeraInglés && palabra > regla.últimaCastellano);
}

// Entries must stay in `número` order, because DatosDeModo indexes by number minus one. Each
// board's buffer index equals the mode number minus one, matching the order of Búferes::Cuadros.
// It must stay within 0-4, since ArchivosDeModo::Búfer reaches it through `at`, which throws
// otherwise.
const std::array<Modo, 5>& Modos() {
    // clang-format off
    static const std::array<Modo, 5> kModos = {{
        {1, QStringLiteral("Castellano e inglés"), QStringLiteral("Castellano e inglés (15 y 15). 6 niveles"), QStringLiteral("Ctrl+E"),
         {false, false, 16, 15}, 6, 510, 1980,
         {QStringLiteral("CeI.rnd"), QStringLiteral("UltCeI.dat"), 0},
         QStringLiteral("mnuCasteInglés"), QStringLiteral("mnuCasteInglésHonor")},
        {2, QStringLiteral("Inglés y castellano"), QStringLiteral("Inglés y castellano (15 y 15). 6 niveles"), QStringLiteral("Ctrl+Y"),
         {true, false, kSinCambio, kSinCambio}, 6, 1470, 540,
         {QStringLiteral("IyC.rnd"), QStringLiteral("UltIyC.dat"), 1},
         QStringLiteral("mnuIngléscaste"), QStringLiteral("mnuInglésCasteHonor")},
        {3, QStringLiteral("Castellano"), QStringLiteral("Castellano (las 30). 3 niveles"), QStringLiteral("Ctrl+C"),
         {false, false, 32, 40}, 3, 990, kSinCambio,
         {QStringLiteral("Cas.rnd"), QStringLiteral("UltCas.dat"), 2},
         QStringLiteral("mnuCastellano"), QStringLiteral("mnuCasteHonor")},
        {4, QStringLiteral("Inglés"), QStringLiteral("Inglés (las 30). 3 niveles"), QStringLiteral("Ctrl+I"),
         {false, false, 1, 0}, 3, kSinCambio, 1230,
         {QStringLiteral("Ingl.rnd"), QStringLiteral("UltIng.dat"), 3},
         QStringLiteral("mnuInglés"), QStringLiteral("mnuInglésHonor")},
        {5, QStringLiteral("Castellano o inglés"), QStringLiteral("Castellano o inglés (una de cada). 3 niveles"), QStringLiteral("Ctrl+O"),
         {false, true, kSinCambio, kSinCambio}, 3, 510, 1980,
         {QStringLiteral("CoI.rnd"), QStringLiteral("UltCoI.dat"), 4},
         QStringLiteral("mnuCasteInglésAlter"), QStringLiteral("mnuCasteoInglésHonor")},
    }};
    // clang-format on
    return kModos;
}

const Modo* DatosDeModo(int modo) {
    // Mode 3 gives index 2; 0, 6 or a negative number give null before any indexing.
    return modo >= 1 && modo <= 5 ? &Modos()[static_cast<std::size_t>(modo - 1)] : nullptr;
}

const ArchivosDeModo* ArchivosDelModo(int modo) {
    const Modo* m = DatosDeModo(modo);
    return m ? &m->archivos : nullptr;
}

std::optional<QString> NombreDeModo(int modo) {
    const Modo* m = DatosDeModo(modo);
    return m ? std::optional<QString>(m->nombre) : std::nullopt;
}

// The no-limit entry comes first and is keyed by kSinLímite, 60, so it is found by that value like
// the others.
const std::array<LímiteDeTiempo, 5>& LímitesDeTiempo() {
    // clang-format off
    static const std::array<LímiteDeTiempo, 5> kLímites = {{
        {kSinLímite, QStringLiteral("Indefinido"), QStringLiteral("Tiempo indefinido"), QStringLiteral("F5"), QStringLiteral("mnuIndefinido")},
        {1, QStringLiteral("1 minuto"), QStringLiteral("Tiempo: 1 minuto"), QStringLiteral("F1"), QStringLiteral("mnuUnMinuto")},
        {2, QStringLiteral("2 minutos"), QStringLiteral("Tiempo: 2 minutos"), QStringLiteral("F2"), QStringLiteral("mnuDosMinutos")},
        {3, QStringLiteral("3 minutos"), QStringLiteral("Tiempo: 3 minutos"), QStringLiteral("F3"), QStringLiteral("mnuTresMinutos")},
        {4, QStringLiteral("4 minutos"), QStringLiteral("Tiempo: 4 minutos"), QStringLiteral("F4"), QStringLiteral("mnuCuatroMinutos")},
    }};
    // clang-format on
    return kLímites;
}

const LímiteDeTiempo* DatosDeTiempo(int minutos) {
    // Linear search on the minutes. 60 finds "Indefinido", while 0 or 5 find nothing. The pointer
    // returned points into the static table and stays valid for the whole run.
    for (const LímiteDeTiempo& l : LímitesDeTiempo()) {
        if (l.minutos == minutos) return &l;
    }
    return nullptr;
}

std::optional<QString> TextoDeTiempo(int minutos) {
    const LímiteDeTiempo* l = DatosDeTiempo(minutos);
    return l ? std::optional<QString>(l->texto) : std::nullopt;
}

}  // namespace registros
