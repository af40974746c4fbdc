/*
 * Builds what Tiluk says at three moments: the start of a word, the sixth failure, and after a
 * fall. Each Línea routine first draws a slot number. It then returns a fixed or state-chosen line
 * if one applies. Otherwise it fills a whole numbered table (Comentario, ComentAngus or
 * ComentCaída) and returns the drawn slot. Decir turns every pattern into text from the current
 * Tiluk fields. For the start-of-word line, Pista may also pick a hint about the key word, using
 * ContarVocales and BuscarIguales, which work through counters stored on the same Tiluk.
 */
#include <algorithm>
#include <array>

#include "game/Frases.h"
#include "game/Tiluk.h"
#include "platform/model/Ansi.h"
#include "platform/model/NumeroTexto.h"
#include "platform/services/Azar.h"
#include "platform/services/TimeText.h"
#include "records/Campos.h"

// Tiluk's speech lines. Each routine leaves its line in the tooltip of a picture, where the
// caller takes it from; the texts themselves live in Frases*.cpp.

namespace juego {

namespace {

using plataforma::DrawPurpose;
using plataforma::NúmeroTexto;

// The letter of the key word at position i (1-based), or nothing outside the word.
QString LetraEn(const Tiluk& t, int i) {
    // The bound is Palabra's real size, not Longitud. For "CASA", i = 2 gives "A", while i = 0 and
    // i = 5 both give an empty string.
    return i >= 1 && i <= t.Palabra.size() ? t.Palabra.mid(i - 1, 1) : QString();
}

// A line with the values it names taken from the game state as it is now.
QString Decir(const Tiluk& t, const char16_t* patrón) {
    // Whatever NúmDía holds, the index stays within 0..7: -1 becomes 0 and 9 becomes 7.
    const auto día = static_cast<std::size_t>(std::clamp<int>(t.NúmDía, 0, 7));
    // Every value is built on each call, even those the pattern does not name. With NúmPalabra 12,
    // {palabra} is 12, {acertadas} is 11 and {quedan} is 19.
    return Rellenar(patrón, {
                                {u"nombre", registros::SinBlancos(t.Nombre).toUpper()},
                                {u"palabra", NúmeroTexto(t.NúmPalabra)},
                                {u"acertadas", NúmeroTexto(t.NúmPalabra - 1)},
                                {u"quedan", NúmeroTexto(31 - t.NúmPalabra)},
                                {u"plenos", NúmeroTexto(t.plenos)},
                                {u"tiluks", NúmeroTexto(t.puntos)},
                                {u"comodines", NúmeroTexto(t.comodines)},
                                {u"letras", NúmeroTexto(t.Longitud)},
                                {u"nivel", NúmeroTexto(t.NúmNivel)},
                                {u"día", t.DíasSemana[día]},
                                {u"segunda", LetraEn(t, 2)},
                                {u"penúltima", LetraEn(t, t.Longitud - 1)},
                                {u"tercera", LetraEn(t, 3)},
                                {u"cuarta", LetraEn(t, 4)},
                            });
}

// Entry i of the start-of-word table, chosen by the game state where it depends on it.
const Gemelas& EntradaPalabra(const Tiluk& t, int i) {
    using namespace palabra;
    // Entries 12, 14 to 18 and 23 depend on the state; every other entry comes straight from
    // kTabla. The dereferences need each table's ranges to cover the value looked up.
    switch (i) {
        case 12:
            return *Buscar(kRecordatorioComodines, t.comodines);
        case 14:
            return t.plenos == 2 || t.plenos == 5 || t.plenos == 8 ? kPromesaPlenoExtra
                                                                   : kPromesaPaciencia;
        case 15:
            return *Buscar(kCuentaPlenos, t.plenos);
        case 16:
            return *Buscar(kCuentaTiluks, t.puntos);
        case 17:
            return *Buscar(kProgreso, t.NúmPalabra);
        case 18:
            return *Buscar(kLetraPista, t.Longitud);
        case 23:
            return *Buscar(kConsejoComodines, t.comodines);
        default:
            // The table is 1-based here, so entry 1 is kTabla[0].
            return kTabla[static_cast<std::size_t>(i - 1)];
    }
}

// A hint about the key word that the draw admits, or nullptr.
const char16_t* Pista(Tiluk& t) {
    using namespace palabra;
    // Each hint fires only for part of the draw's values (below 8, below 9, above 9, above 15).
    // The same word can therefore get a hint on one call and a table line on another.
    const int alea = t.AleaComent;
    // Never the first or the last letter.
    const QString interior = t.Palabra.mid(1, std::max(0, t.Longitud - 2));
    if (interior.contains(u'Ñ') && alea < 8) return kPistaEñe;
    if (interior.contains(u'Z') && alea < 8) return kPistaZeta;
    if (interior.contains(u'W') && alea < 8) return kPistaUveDoble;
    // ContarVocales only adds to NúmVocales, so the count has to start from zero here.
    t.NúmVocales = 0;
    t.ContarVocales();
    if (t.NúmVocales == 1 && alea < 8) return kPistaUnaVocal;
    // BuscarIguales adds to Iguales and returns with the count still set, so each search starts
    // from zero.
    t.Iguales = 0;
    t.BuscarCuatroIguales();
    // Four equal letters always include three, and both tests use the same draw condition. Testing
    // four first gives the more specific hint.
    if (t.Iguales == 3 && alea > 15) return kPistaCuatroIguales;
    t.Iguales = 0;
    t.BuscarTresIguales();
    if (t.Iguales == 2 && alea > 15) return kPistaTresIguales;
    // Compares each letter with the next one. In "PERRO", positions 3 and 4 match, which gives
    // kPistaDoble when the draw is below 8.
    for (int i = 1; i <= t.Longitud - 1; ++i) {
        if (LetraEn(t, i) == LetraEn(t, i + 1) && alea < 8) return kPistaDoble;
    }
    // In a four-letter word the second and penultimate letters are adjacent, a pair the loop above
    // already compares.
    if (t.Longitud != 4) {
        if (LetraEn(t, 1) == LetraEn(t, t.Longitud) && t.NúmNivel == 3 && alea > 9) {
            return kPistaPrimeraYÚltima;
        }
        if (LetraEn(t, 2) == LetraEn(t, t.Longitud - 1) && alea < 9) {
            return kPistaSegundaYPenúltima;
        }
    }
    // A null result lets LíneaPalabra go on to the table of 23.
    return nullptr;
}

// The order of precedence is: the resume greeting, a fixed line by word number, a streak line, a
// hint, and finally the table. The draw and its history are updated before any of these, so fixed
// lines also move the history.
QString LíneaPalabra(Tiluk& t, bool varios) {
    using namespace palabra;
    // No draw repeats any of the three before it; the history runs on for the whole run.
    plataforma::Resembrar(t.servicios);
    // The loop ends only when a value comes up that differs from all three remembered draws.
    do {
        t.AleaComent =
            static_cast<std::int16_t>(plataforma::Sacar(t.servicios, DrawPurpose::Comment, 23));
    } while (t.AleaComent == t.AleaAnt1 || t.AleaComent == t.AleaAnt2 ||
             t.AleaComent == t.AleaAnt3);
    // After draws 5, 9 and 12, AleaAnt1 is 12, AleaAnt2 is 9 and AleaAnt3 is 5.
    t.AleaAnt3 = t.AleaAnt2;
    t.AleaAnt2 = t.AleaAnt1;
    t.AleaAnt1 = t.AleaComent;

    // The flag is cleared at once, so only the first line after resuming is the greeting.
    if (t.fComentReanudar) {
        t.fComentReanudar = false;
        return Decir(t, kSaludoReanudar);
    }
    if (const Gemelas* fija = Buscar(kFijas, t.NúmPalabra)) return Decir(t, fija->de(varios));
    // This holds when every earlier word was a pleno, for example word 6 with 5 plenos. If no
    // kRachas row matches and the word is 5 or lower, control falls through to the hints.
    if (t.plenos == t.NúmPalabra - 1) {
        if (const Gemelas* racha = Buscar(kRachas, t.NúmPalabra)) {
            return Decir(t, racha->de(varios));
        }
        if (t.NúmPalabra > 5) return Decir(t, kRachaLarga.de(varios));
    }
    if (const char16_t* pista = Pista(t)) return Decir(t, pista);
    // NúmDía is set just before the table is filled, so {día} in the table names today. The
    // earlier Decir calls in this routine used the value NúmDía already held.
    t.NúmDía = static_cast<std::int16_t>(plataforma::DiaSemana(t.servicios.clock.now().date()));
    // All 23 slots are rebuilt on every call, although only one is returned; slot 0 is left
    // untouched.
    for (int i = 1; i <= 23; ++i) {
        t.Comentario[static_cast<std::size_t>(i)] = Decir(t, EntradaPalabra(t, i).de(varios));
    }
    // Slots 1 to 23 are the ones just filled.
    return t.Comentario[static_cast<std::size_t>(t.AleaComent)];
}

// This draw keeps no history, unlike the start-of-word draw. Fixed lines by word number come
// before the table of 16.
QString LíneaAngustia(Tiluk& t, bool varios) {
    using namespace angustia;
    t.AleaAngus =
        static_cast<std::int16_t>(plataforma::SortearDe(t.servicios, DrawPurpose::Anguish, 16));
    if (const Gemelas* fija = Buscar(kFijas, t.NúmPalabra)) return Decir(t, fija->de(varios));
    for (int i = 1; i <= 16; ++i) {
        const Gemelas* g = &kTabla[static_cast<std::size_t>(i - 1)];
        // These slots are empty in kTabla and are replaced by the line for the wildcards left.
        // With 1 wildcard, Tiluk cries that one is left.
        if (i == 3 || i == 8) g = Buscar(kComodines, t.comodines);
        // These slots follow the fall count. With 2 falls, he says he has already fallen twice.
        if (i == 6 || i == 9) g = Buscar(kCaídas, t.Caídas);
        t.ComentAngus[static_cast<std::size_t>(i)] = Decir(t, g->de(varios));
    }
    return t.ComentAngus[static_cast<std::size_t>(t.AleaAngus)];
}

// A fixed line by word number comes first. Next comes the wasted-wildcards line, and only after
// that the table of 15.
QString LíneaCaída(Tiluk& t, bool varios) {
    using namespace caída;
    t.AleaCaída =
        static_cast<std::int16_t>(plataforma::SortearDe(t.servicios, DrawPurpose::Fall, 15));
    if (const Gemelas* fija = Buscar(kFijas, t.NúmPalabra)) return Decir(t, fija->de(varios));
    // This applies with three or more wildcards left. With 3, the line names 3 wildcards.
    if (t.comodines > 2) return Decir(t, kComodinesDesperdiciados.de(varios));
    for (int i = 1; i <= 15; ++i) {
        const Gemelas* g = &kTabla[static_cast<std::size_t>(i - 1)];
        // Slots 5 and 10 follow the wildcards left. Slots 7 and 13 follow the word number: up to
        // word 20 the line names the word reached, and from word 21 on it names the words that
        // were left.
        if (i == 5 || i == 10) g = Buscar(kComodines, t.comodines);
        if (i == 7 || i == 13) g = Buscar(kPalabra, t.NúmPalabra);
        t.ComentCaída[static_cast<std::size_t>(i)] = Decir(t, g->de(varios));
    }
    return t.ComentCaída[static_cast<std::size_t>(t.AleaCaída)];
}

// Counts the letters after position i equal to it, for each i up to Longitud - 3, until
// `objetivo` of them are found: 2 for three equal letters, 3 for four.
void BuscarIguales(Tiluk& t, int objetivo) {
    // Words under six letters are never scanned, so Iguales keeps the zero the caller set and the
    // three- and four-letter hints cannot fire.
    if (t.Longitud < 6) return;
    // For "BANANA" with objetivo 2: at i = 1 "B" finds nothing and Iguales is reset. At i = 2 "A"
    // matches at j = 4 and j = 6, so the routine returns with Iguales at 2. Letra1 and Letra2 keep
    // the last letters compared.
    for (int i = 1; i <= t.Longitud - 3; ++i) {
        t.Letra1 = LetraEn(t, i);
        for (int j = i + 1; j <= t.Longitud; ++j) {
            t.Letra2 = LetraEn(t, j);
            if (t.Letra2 == t.Letra1) ++t.Iguales;
            if (t.Iguales == objetivo) return;
        }
        t.Iguales = 0;
    }
}

}  // namespace

// Calls the method for several players when plural is set, and the one for one player otherwise.
void Tiluk::SegúnPlural(void (Tiluk::*uno)(), void (Tiluk::*varios)()) {
    (this->*(plural ? varios : uno))();
}

void Tiluk::ComentarioPalabra() {
    picTiluk.ToolTipText = LíneaPalabra(*this, false);
}
void Tiluk::ComentarioPalabraPlural() {
    picTiluk.ToolTipText = LíneaPalabra(*this, true);
}
void Tiluk::ComentarioAngustia() {
    picTiluk.ToolTipText = LíneaAngustia(*this, false);
}
void Tiluk::ComentarioAngustiaPlural() {
    picTiluk.ToolTipText = LíneaAngustia(*this, true);
}
// The fall remark goes to Picture1's tooltip; the other two kinds go to picTiluk's.
void Tiluk::ComentarioCaída() {
    Picture1.ToolTipText = LíneaCaída(*this, false);
}
void Tiluk::ComentarioCaídaPlural() {
    Picture1.ToolTipText = LíneaCaída(*this, true);
}

// Adds one to NúmVocales for each letter whose ANSI code is one of the ten in kVocales, and never
// resets the count. CódLetra is left holding the code of the last letter checked.
void Tiluk::ContarVocales() {
    static constexpr std::array<int, 10> kVocales = {65, 69, 73, 79, 85, 193, 201, 205, 211, 218};
    // Stops at Longitud or at Palabra's real length, whichever is smaller.
    for (int i = 1; i <= Longitud && i <= Palabra.size(); ++i) {
        CódLetra = static_cast<std::int16_t>(plataforma::CodigoAnsi(Palabra[i - 1]));
        if (std::find(kVocales.begin(), kVocales.end(), CódLetra) != kVocales.end()) ++NúmVocales;
    }
}

// Pista reads Iguales afterwards: 2 means three equal letters were found.
void Tiluk::BuscarTresIguales() {
    BuscarIguales(*this, 2);
}
// Pista reads Iguales afterwards: 3 means four equal letters were found.
void Tiluk::BuscarCuatroIguales() {
    BuscarIguales(*this, 3);
}

}  // namespace juego
