/*
 * Turns a Tema written as text into an Obra of MIDI tracks. Arreglar builds an Arreglista. Its
 * constructor works out the bar and beat lengths in ticks, reads the tune and chords bar by bar
 * into melodia_ and acordes_, and checks that their counts and lengths agree. Hacer then lays the
 * accompaniment over the introduction and the rounds through Acompanar, which records each chord
 * stretch in tramos_ before Segmento voices it. Melodia plays the tune each round, and the first
 * call fills tonada_, which Contracanto reads from round two on. Duracion converts the furthest
 * note end into seconds through the tempo changes.
 */
#include "media/Musica.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <sstream>
#include <stdexcept>

#include "media/Azar.h"

namespace medios {

namespace {

constexpr int kNegra = kTicksPorNegra;
// Below any real key, so Melodia can tell rests apart and skip them.
constexpr int kSilencio = -1;

struct NotaEscrita {
    int tecla;  // kSilencio for a rest
    int duracion;
};

// Intervals are semitones above raiz, so the chord's pitch classes are (raiz + intervalo) % 12.
struct Acorde {
    int raiz = 0;  // pitch class
    std::vector<int> intervalos;
    int bajo = -1;  // pitch class of a slash bass, or -1
};

// inicio and largo are ticks on the whole arrangement's timeline, which AcordeEn searches.
struct Tramo {  // a chord over a stretch of the tune
    Acorde acorde;
    int inicio;
    int largo;
};

// Splits at every separator and keeps empty pieces: "a||b" gives three, and an empty text gives
// one empty piece. A trailing "|" in the chords therefore makes an empty bar, which LeerLaObra
// rejects.
std::vector<std::string> Trocear(const std::string& texto, char separador) {
    std::vector<std::string> trozos(1);
    for (char c : texto) {
        if (c == separador)
            trozos.emplace_back();
        else
            trozos.back() += c;
    }
    return trozos;
}

// Stream extraction splits on any run of whitespace, so extra spaces give no empty words.
std::vector<std::string> Palabras(const std::string& texto) {
    std::istringstream in(texto);
    std::vector<std::string> v;
    for (std::string p; in >> p;) v.push_back(p);
    return v;
}

// Pitch class with c = 0, indexed from 'a'. The accidental moves it by one and then wraps, so "cb"
// gives 11 and "b#" gives 0. The letter must be a-g in either case, which both callers check
// first.
int ClaseDeNota(char letra, char alteracion) {
    static const int base[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    int pc = base[std::tolower(letra) - 'a'];
    if (alteracion == '#') ++pc;
    if (alteracion == 'b') --pc;
    return (pc + 12) % 12;
}

// Reads letter, optional accidental, one octave digit, length letter, then any dots or triplet
// marks. The key is 12 * (octave + 1) + pitch class, so c4 is 60 and "f#5e" gives 72 + 6 = 78 with
// length 240.
NotaEscrita LeerNota(const std::string& t) {
    std::size_t i = 0;
    auto error = [&] { return std::invalid_argument("cannot read the note \"" + t + "\""); };
    if (t.empty()) throw error();
    int tecla = kSilencio;
    if (t[0] == 'r') {
        i = 1;
    } else {
        if (t[0] < 'a' || t[0] > 'g') throw error();
        char alteracion = 0;
        i = 1;
        if (i < t.size() && (t[i] == '#' || t[i] == 'b')) alteracion = t[i++];
        if (i >= t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) throw error();
        const int octava = t[i++] - '0';
        tecla = 12 * (octava + 1) + ClaseDeNota(t[0], alteracion);
        // ClaseDeNota wraps cb to 11 inside the same octave, so c4 flat would come out as 71 and
        // is taken down to 59. A sharp on b is moved up in the same way, so b#4 becomes 72.
        if (alteracion == 'b' && ClaseDeNota(t[0], 0) == 0) tecla -= 12;   // c flat
        if (alteracion == '#' && ClaseDeNota(t[0], 0) == 11) tecla += 12;  // b sharp
    }
    // A rest needs a length letter too.
    if (i >= t.size()) throw error();
    static const std::map<char, int> largos = {
        {'w', 4 * kNegra}, {'h', 2 * kNegra}, {'q', kNegra}, {'e', kNegra / 2}, {'s', kNegra / 4}};
    const auto largo = largos.find(t[i++]);
    if (largo == largos.end()) throw error();
    int duracion = largo->second;
    // Marks apply in order with integer arithmetic: "q." is 720, "q.." is 1080 and "et" is 160.
    for (; i < t.size(); ++i) {
        if (t[i] == '.')
            duracion = duracion * 3 / 2;
        else if (t[i] == 't')
            duracion = duracion * 2 / 3;
        else
            throw error();
    }
    return {tecla, duracion};
}

// The slash bass is split off before the quality is looked up, so "G7/B" has quality "7" and bass
// 11. Only a # or b as the bass's second character changes it. A quality not in the table throws.
Acorde LeerAcorde(const std::string& t) {
    auto error = [&] { return std::invalid_argument("cannot read the chord \"" + t + "\""); };
    if (t.empty() || t[0] < 'A' || t[0] > 'G') throw error();
    std::size_t i = 1;
    char alteracion = 0;
    if (i < t.size() && (t[i] == '#' || t[i] == 'b')) alteracion = t[i++];
    Acorde a;
    a.raiz = ClaseDeNota(t[0], alteracion);
    std::string calidad = t.substr(i);
    const std::size_t barra = calidad.find('/');
    if (barra != std::string::npos) {
        const std::string bajo = calidad.substr(barra + 1);
        calidad = calidad.substr(0, barra);
        if (bajo.empty() || bajo[0] < 'A' || bajo[0] > 'G') throw error();
        a.bajo = ClaseDeNota(bajo[0], bajo.size() > 1 ? bajo[1] : 0);
    }
    static const std::map<std::string, std::vector<int>> calidades = {
        {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},
        {"m7", {0, 3, 7, 10}},  {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
        {"dim7", {0, 3, 6, 9}}, {"sus4", {0, 5, 7}},     {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},   {"aug", {0, 4, 8}}};
    const auto c = calidades.find(calidad);
    if (c == calidades.end()) throw error();
    a.intervalos = c->second;
    return a;
}

bool EnAcorde(const Acorde& a, int tecla) {
    // Normalises the interval into 0-11 even when the key lies below the root. For A minor (root
    // 9), key 64 gives 55 % 12 = 7, which is in the chord.
    const int pc = ((tecla - a.raiz) % 12 + 12) % 12;
    return std::find(a.intervalos.begin(), a.intervalos.end(), pc) != a.intervalos.end();
}

// Returns the key in [minimo, maximo] with the given pitch class nearest referencia. On a tie the
// lower key wins, because the loop goes upward and only a strictly smaller distance replaces it.
// It returns -1 only when the range holds no key of that class. For example, class 7 near 43
// within 36-52 gives 43.
int Cerca(int clase, int referencia, int minimo, int maximo) {
    int mejor = -1;
    for (int t = minimo; t <= maximo; ++t)
        if (t % 12 == clase &&
            (mejor < 0 || std::abs(t - referencia) < std::abs(mejor - referencia)))
            mejor = t;
    return mejor;
}

// Close voicing of a chord between F3 and C5 that moves least from the previous one.
std::vector<int> Voces(const Acorde& a, const std::vector<int>& antes) {
    const int minimo = 53, maximo = 72;
    // Builds every combination of one key per chord tone inside the range, a product that grows
    // with the chord size.
    std::vector<std::vector<int>> opciones(1);
    for (int intervalo : a.intervalos) {
        std::vector<std::vector<int>> nuevas;
        for (const auto& o : opciones)
            for (int t = minimo; t <= maximo; ++t)
                if (t % 12 == (a.raiz + intervalo) % 12) {
                    auto n = o;
                    n.push_back(t);
                    nuevas.push_back(n);
                }
        opciones = nuevas;
    }
    std::vector<int> mejor;
    double coste = 1e18;
    for (auto o : opciones) {
        std::sort(o.begin(), o.end());
        // Sorted, so front and back give the span. Voicings wider than an octave or with a doubled
        // key are dropped.
        if (o.back() - o.front() > 12 || std::adjacent_find(o.begin(), o.end()) != o.end())
            continue;
        double c = 0;
        // With no previous voicing, the cost is the distance from 62. Otherwise the k-th lowest
        // new key is paired with the k-th previous one, and the top previous key is reused when
        // the new chord has more notes.
        if (antes.empty()) {
            for (int t : o) c += std::abs(t - 62);
        } else {
            for (std::size_t k = 0; k < o.size(); ++k)
                c += std::abs(o[k] - antes[std::min(k, antes.size() - 1)]);
        }
        // A strictly smaller cost is needed to replace the best, so among equal costs the first
        // candidate found is kept.
        if (c < coste) coste = c, mejor = o;
    }
    return mejor;
}

// A fixed number from a text (FNV-1a), to seed each tune's small variations of touch.
std::uint64_t Huella(const std::string& texto) {
    std::uint64_t h = 1469598103934665603ULL;
    // XOR each byte in and then multiply; unsigned arithmetic wraps modulo 2^64.
    for (unsigned char c : texto) h = (h ^ c) * 1099511628211ULL;
    return h;
}

// Keeps state across calls. voces_ and bajoAnterior_ carry the voice leading from one chord
// stretch to the next, alterna_ switches the bass between root and fifth across chords and styles,
// and tonada_ is written by the first Melodia call and read by Contracanto. t_ is a reference, so
// the Tema must outlive the object.
class Arreglista {
  public:
    explicit Arreglista(const Tema& tema) : t_(tema), azar_(Huella(tema.titulo)) {
        // A bar is the numerator times the denominator's note value: 3/4 and 6/8 both give 1440.
        // Eighth-note metres with a numerator divisible by three beat in dotted crotchets (720),
        // while others beat once per denominator unit (480 in 4/4).
        compas_ = t_.numerador * (4 * kNegra / t_.denominador);
        pulso_ = t_.denominador == 8 && t_.numerador % 3 == 0 ? 3 * kNegra / 2
                                                              : 4 * kNegra / t_.denominador;
        LeerLaObra();
    }

    Obra Hacer();

  private:
    void LeerLaObra();
    Acorde AcordeEn(int tick) const;
    void Acompanar(int desde, int compases, int primerCompas);
    void Segmento(const Acorde& a, int inicio, int largo);
    void Bateria(int inicioCompas, int numeroCompas);
    void Melodia(Pista& pista, int inicio, int transporte, int fuerza);
    void Contracanto(int inicio);
    // Every pitched note goes through here. The length is raised to at least 30 ticks, the tune's
    // transposition is added, and the velocity gets a jitter from azar_ kept within 20-124. Drum
    // hits bypass it.
    void Poner(Pista& p, int inicio, int largo, int tecla, int fuerza) {
        p.notas.push_back({inicio, std::max(30, largo), tecla + t_.transporte,
                           std::clamp(fuerza + azar_.Entero(-4, 4), 20, 124)});
    }
    Pista& PistaDeMelodia(int programa);
    // The highest written key plus the transposition; Hacer uses it to decide whether the third
    // round can go up an octave.
    int Agudo() const {
        int agudo = 0;
        for (const auto& bar : melodia_)
            for (const NotaEscrita& n : bar) agudo = std::max(agudo, n.tecla + t_.transporte);
        return agudo;
    }

    const Tema& t_;
    Azar azar_;
    int compas_ = 0, pulso_ = 0;
    std::vector<std::vector<NotaEscrita>> melodia_;  // bars
    std::vector<std::vector<Acorde>> acordes_;       // bars
    // Pickup length in ticks.
    int anacrusa_ = 0;
    std::vector<Tramo> tramos_;  // chords laid out over the whole tune
    std::vector<Pista> pistas_;
    std::vector<int> voces_;
    // Reference for choosing the first bass note; after that each bass root is picked near the
    // previous one.
    int bajoAnterior_ = 43;
    // Even values play the root and odd values the fifth. The counter runs on across chords, so
    // the alternation does not restart with each chord.
    int alterna_ = 0;
    Pista armonia_, bajo_, bateria_, contracanto_;
    // The tune as played in the first round, for the second voice.
    struct Sonando {
        int inicio, largo, tecla;
    };
    std::vector<Sonando> tonada_;
};

void Arreglista::LeerLaObra() {
    // Tema counts the pickup in quavers, so two quavers become 480 ticks.
    anacrusa_ = t_.anacrusa * kNegra / 2;
    for (const std::string& compas : Trocear(t_.melodia, '|')) {
        std::vector<NotaEscrita> notas;
        for (const std::string& p : Palabras(compas)) notas.push_back(LeerNota(p));
        melodia_.push_back(notas);
    }
    for (const std::string& compas : Trocear(t_.acordes, '|')) {
        std::vector<Acorde> v;
        for (const std::string& p : Palabras(compas)) v.push_back(LeerAcorde(p));
        if (v.empty()) throw std::invalid_argument(t_.titulo + ": a bar without a chord");
        acordes_.push_back(v);
    }
    // With a pickup, the pickup bar and the shortened last bar together stand for one chord bar. A
    // pickup followed by 8 bars, the last one shortened, is 9 tune bars against 8 chord bars.
    const std::size_t completos = melodia_.size() - (anacrusa_ > 0 ? 1 : 0);
    if (completos != acordes_.size())
        throw std::invalid_argument(t_.titulo + ": " + std::to_string(completos) +
                                    " bars of tune, " + std::to_string(acordes_.size()) +
                                    " of chords");
    for (std::size_t b = 0; b < melodia_.size(); ++b) {
        int suma = 0;
        for (const NotaEscrita& n : melodia_[b]) suma += n.duracion;
        int esperado = compas_;
        // The first bar must equal the pickup, the last must equal a bar minus the pickup, and
        // every other bar must fill compas_.
        if (anacrusa_ > 0 && b == 0) esperado = anacrusa_;
        if (anacrusa_ > 0 && b + 1 == melodia_.size()) esperado = compas_ - anacrusa_;
        if (suma != esperado)
            throw std::invalid_argument(t_.titulo + ": bar " + std::to_string(b + 1) + " lasts " +
                                        std::to_string(suma) + " ticks, not " +
                                        std::to_string(esperado));
    }
}

// Linear search for the stretch covering tick; the first match wins. Past the last stretch it
// returns the last chord. With no stretches it returns an empty Acorde, for which EnAcorde is
// always false.
Acorde Arreglista::AcordeEn(int tick) const {
    for (const Tramo& tr : tramos_)
        if (tick >= tr.inicio && tick < tr.inicio + tr.largo) return tr.acorde;
    return tramos_.empty() ? Acorde{} : tramos_.back().acorde;
}

// One track per distinct program, so an instrument that returns in a later round adds to its
// existing track. New tracks take channels from the list in order, which leaves out the channels
// used by the second voice, chords, bass and percussion. From the eighth track on, the last
// channel repeats.
Pista& Arreglista::PistaDeMelodia(int programa) {
    for (Pista& p : pistas_)
        if (p.programa == programa) return p;
    static const int canales[] = {0, 4, 5, 6, 7, 8, 10, 11};
    Pista p;
    p.nombre = "Melodía " + std::to_string(pistas_.size() + 1);
    p.canal = canales[std::min<std::size_t>(pistas_.size(), 7)];
    p.programa = programa;
    p.volumen = 104;
    // The pan cycles through 50, 64 and 78 as tracks are added.
    p.panorama = 64 + static_cast<int>(pistas_.size() % 3) * 14 - 14;
    p.reverb = 50;
    pistas_.push_back(p);
    return pistas_.back();
}

void Arreglista::Segmento(const Acorde& a, int inicio, int largo) {
    // Voices the chord against the previous voicing. The bass root is the key nearest the previous
    // bass within 36-52, and a slash bass takes the root's place.
    voces_ = Voces(a, voces_);
    const int raizBajo = Cerca(a.bajo >= 0 ? a.bajo : a.raiz, bajoAnterior_, 36, 52);
    bajoAnterior_ = raizBajo;
    // Keeps the fifth at or below 55 by taking the fourth below instead: a root of 50 gives 45
    // rather than 57.
    const int quinta = raizBajo + 7 <= 55 ? raizBajo + 7 : raizBajo - 5;
    auto acorde = [&](int en, int dur, int fuerza) {
        for (int v : voces_) Poner(armonia_, inicio + en, dur, v, fuerza);
    };
    auto bajo = [&](int en, int dur, int tecla, int fuerza) {
        Poner(bajo_, inicio + en, dur, tecla, fuerza);
    };
    // At least one beat, so a stretch shorter than a beat still sounds. Two chords in a 4/4 bar
    // give largo 960 and 2 beats.
    const int pulsos = std::max(1, largo / pulso_);
    switch (t_.estilo) {
        case Estilo::Marcha:
            for (int i = 0; i < pulsos; ++i) {
                // Bass on even beats alternates root and fifth; odd beats get short chords.
                if (i % 2 == 0)
                    bajo(i * pulso_, pulso_ * 8 / 10, (alterna_++ % 2 == 0) ? raizBajo : quinta,
                         92);
                else
                    acorde(i * pulso_, pulso_ * 45 / 100, 62);
            }
            // A one-beat stretch would otherwise have only bass, so it gets a chord half a beat
            // in.
            if (pulsos == 1) acorde(pulso_ / 2, pulso_ * 4 / 10, 58);
            break;
        case Estilo::Vals:
            bajo(0, pulso_ * 9 / 10, (alterna_++ % 2 == 0) ? raizBajo : quinta, 88);
            // Chords on every beat after the first: beats 2 and 3 in 3/4.
            for (int i = 1; i < pulsos; ++i) acorde(i * pulso_, pulso_ / 2, 56);
            break;
        case Estilo::Arpegio: {
            bajo(0, largo - 20, raizBajo, 80);
            // The figure is the bass an octave up followed by the voicing. orden walks it up and
            // back in quavers, and the index wraps by the figure's size so a triad still fits.
            // Each note is held for two quavers, and every third one is accented.
            std::vector<int> figura = voces_;
            figura.insert(figura.begin(), raizBajo + 12);
            const int paso = kNegra / 2;
            static const int orden[] = {0, 1, 2, 3, 2, 1};
            for (int en = 0, k = 0; en < largo; en += paso, ++k) {
                const int i = orden[k % 6] % static_cast<int>(figura.size());
                Poner(armonia_, inicio + en, paso * 2, figura[i], k % 3 == 0 ? 64 : 54);
            }
            break;
        }
        case Estilo::Coral:
            acorde(0, largo - 10, 58);
            // The bass splits into two halves only over at least two beats and an even number of
            // beats. The second half is the root again under a slash chord, otherwise the fifth.
            if (largo >= 2 * pulso_ && pulsos % 2 == 0) {
                bajo(0, largo / 2 - 10, raizBajo, 78);
                bajo(largo / 2, largo / 2 - 10, a.bajo >= 0 ? raizBajo : quinta, 72);
            } else {
                bajo(0, largo - 10, raizBajo, 78);
            }
            break;
        case Estilo::Habanera:
            // The pattern uses fixed offsets in 960-tick units. A stretch shorter than 960 still
            // gets a whole unit, which sounds past its end.
            for (int en = 0; en < largo; en += 2 * kNegra) {
                bajo(en, 340, raizBajo, 90);
                bajo(en + 360, 110, raizBajo, 70);
                bajo(en + 480, 220, quinta, 82);
                bajo(en + 720, 220, raizBajo + 12 <= 55 ? raizBajo + 12 : raizBajo, 78);
                acorde(en + 480, 200, 58);
                acorde(en + 720, 200, 54);
            }
            break;
        case Estilo::Calipso:
            // Fixed offsets in 1920-tick units, with chords off the beat and the one at 720
            // accented.
            for (int en = 0; en < largo; en += 4 * kNegra) {
                bajo(en, 680, raizBajo, 92);
                bajo(en + 720, 220, raizBajo, 76);
                bajo(en + 960, 680, quinta, 88);
                bajo(en + 1680, 220, quinta, 74);
                for (int g : {240, 720, 1200, 1440, 1680}) acorde(en + g, 190, g == 720 ? 64 : 54);
            }
            break;
        case Estilo::Campestre:
            // Like Marcha, plus a soft strum half a beat after every beat.
            for (int i = 0; i < pulsos; ++i) {
                if (i % 2 == 0)
                    bajo(i * pulso_, pulso_ * 85 / 100, (alterna_++ % 2 == 0) ? raizBajo : quinta,
                         92);
                else
                    acorde(i * pulso_, pulso_ * 45 / 100, 64);
                acorde(i * pulso_ + pulso_ / 2, pulso_ * 35 / 100, 44);
            }
            break;
        case Estilo::Pasodoble:
            // Bass on every beat, alternating root and fifth, with a chord half a beat after each.
            for (int i = 0; i < pulsos; ++i) {
                bajo(i * pulso_, pulso_ * 45 / 100, (alterna_++ % 2 == 0) ? raizBajo : quinta, 94);
                acorde(i * pulso_ + pulso_ / 2, pulso_ * 38 / 100, 66);
            }
            break;
    }
}

// Hits are written straight into bateria_ without Poner, so no transposition is added. Each lasts
// 60 ticks and gets a velocity jitter kept within 15-120. Several patterns use fixed offsets
// measured in 480-tick crotchets.
void Arreglista::Bateria(int inicio, int numero) {
    auto golpe = [&](int en, int tecla, int fuerza) {
        bateria_.notas.push_back(
            {inicio + en, 60, tecla, std::clamp(fuerza + azar_.Entero(-5, 5), 15, 120)});
    };
    // Quavers per bar: 8 in 4/4.
    const int corcheas = compas_ / (kNegra / 2);
    switch (t_.estilo) {
        case Estilo::Marcha:
            for (int i = 0; i * pulso_ < compas_; ++i)
                golpe(i * pulso_, i % 2 == 0 ? 36 : 37, i % 2 == 0 ? 70 : 46);
            for (int k = 0; k < corcheas; ++k) golpe(k * kNegra / 2, 42, k % 2 == 0 ? 40 : 28);
            break;
        case Estilo::Vals:
            golpe(0, 36, 56);
            golpe(kNegra, 42, 30);
            golpe(2 * kNegra, 42, 30);
            break;
        case Estilo::Campestre:
            for (int i = 0; i * pulso_ < compas_; ++i)
                golpe(i * pulso_, i % 2 == 0 ? 36 : 38, i % 2 == 0 ? 72 : 52);
            for (int k = 0; k < corcheas; ++k) golpe(k * kNegra / 2, 42, k % 2 == 0 ? 42 : 30);
            break;
        case Estilo::Calipso:
            for (int g : {0, 720, 1440}) golpe(g, 36, 68);
            for (int k = 0; k < corcheas; ++k) golpe(k * kNegra / 2, 70, k % 2 == 0 ? 46 : 36);
            golpe(480, 63, 56);
            golpe(1200, 64, 60);
            golpe(1320, 64, 50);
            break;
        case Estilo::Pasodoble:
            for (int i = 0; i * pulso_ < compas_; ++i) {
                golpe(i * pulso_, 36, 74);
                golpe(i * pulso_ + pulso_ / 2, 38, 56);
            }
            // numero is the chord-bar index, so this extra hit comes on every eighth bar of the
            // progression count.
            if (numero % 8 == 0) golpe(0, 49, 70);
            break;
        case Estilo::Habanera:
            for (int en = 0; en < compas_; en += 2 * kNegra) {
                golpe(en, 75, 64);
                golpe(en + 360, 75, 52);
                golpe(en + 480, 75, 60);
                golpe(en + 720, 75, 52);
                golpe(en + 240, 54, 30);
                golpe(en + 720, 54, 30);
            }
            break;
        case Estilo::Arpegio:
        case Estilo::Coral:
            golpe(0, 81, 34);  // a soft triangle on the bar
            break;
    }
}

// Plays compases bars from tick desde. The chord bar index starts at primerCompas and wraps around
// acordes_, so the progression repeats. A bar's chords share it equally with integer division:
// three chords in 1920 ticks get 640 each.
void Arreglista::Acompanar(int desde, int compases, int primerCompas) {
    for (int c = 0; c < compases; ++c) {
        const auto& bar = acordes_[static_cast<std::size_t>(primerCompas + c) % acordes_.size()];
        const int inicio = desde + c * compas_;
        const int trozo = compas_ / static_cast<int>(bar.size());
        for (std::size_t k = 0; k < bar.size(); ++k) {
            // The stretch is recorded before Segmento so that AcordeEn can later find it for the
            // second voice.
            tramos_.push_back({bar[k], inicio + static_cast<int>(k) * trozo, trozo});
            Segmento(bar[k], inicio + static_cast<int>(k) * trozo, trozo);
        }
        if (t_.bateria) Bateria(inicio, primerCompas + c);
    }
}

void Arreglista::Melodia(Pista& pista, int inicio, int transporte, int fuerza) {
    // Starts a pickup's length early, so the pickup leads into the round's first downbeat. Rests
    // only move time forward.
    int en = inicio - anacrusa_;
    const bool primera = tonada_.empty();
    for (const auto& bar : melodia_) {
        for (const NotaEscrita& n : bar) {
            if (n.tecla != kSilencio) {
                // Four bars are added before taking % so that the pickup's negative offset stays
                // non-negative. A 480-tick pickup in 4/4 gives (-480 + 7680) % 1920 = 1440, which
                // is not a downbeat.
                const bool fuerte = (en - inicio + 4 * compas_) % compas_ == 0;
                Poner(pista, en, n.duracion * 92 / 100, n.tecla + transporte,
                      fuerza + (fuerte ? 8 : 0));
                // Only the first call records notes, as offsets from inicio with the written keys.
                if (primera) tonada_.push_back({en - inicio, n.duracion, n.tecla});
            }
            en += n.duracion;
        }
    }
}

// For each recorded note of at least a quaver, it looks for a chord tone 3, 4, 8 or 9 semitones
// below in that order, using the chord at that moment. Notes with none are left out. E5 (76) over
// C: 73 is not in the chord, so it takes 72. tramos_ must already cover the span, which Hacer
// ensures by accompanying first.
void Arreglista::Contracanto(int inicio) {
    for (const Sonando& s : tonada_) {
        if (s.largo < kNegra / 2) continue;
        const Acorde a = AcordeEn(inicio + s.inicio);
        int elegida = -1;
        for (int baja : {3, 4, 8, 9})
            if (EnAcorde(a, s.tecla - baja)) {
                elegida = s.tecla - baja;
                break;
            }
        if (elegida < 0) continue;
        Poner(contracanto_, inicio + s.inicio, s.largo * 9 / 10, elegida, 60);
    }
}

Obra Arreglista::Hacer() {
    const int vuelta = static_cast<int>(acordes_.size()) * compas_;
    const double segundosVuelta = vuelta / static_cast<double>(kNegra) * 60.0 / t_.tempo;
    // In a canon, extra bars let the last voice finish: canon bars for each voice after the first.
    const int cola = t_.canon > 0 ? t_.canon * (static_cast<int>(t_.melodias.size()) - 1) : 0;
    int vueltas = t_.vueltas;
    if (vueltas == 0) {
        // At least two rounds, enough for about 85 seconds, then reduced while the total exceeds
        // 160. Eight 4/4 bars at 100 last 19.2 s: ceil(85 / 19.2) = 5 rounds, 96 s.
        vueltas = std::max(2, static_cast<int>(std::ceil(85.0 / segundosVuelta)));
        while (vueltas > 2 && vueltas * segundosVuelta > 160) --vueltas;
    }

    // Fields in order: name, channel, program, volume, pan, reverb, notes.
    armonia_ = {"Acordes", 2, t_.armonia, 78, 50, 45, {}};
    bajo_ = {"Bajo", 3, t_.bajo, 96, 64, 30, {}};
    bateria_ = {"Percusión", 9, 0, 70, 70, 40, {}};
    contracanto_ = {"Contracanto", 1, t_.contracanto, 70, 86, 55, {}};

    const int intro = t_.introduccion;
    const int n = static_cast<int>(acordes_.size());
    // The introduction plays the last bars of the progression so that it leads into bar 0: with 8
    // bars and an intro of 2 it starts at bar 6.
    Acompanar(0, intro, (n - intro % n) % n);
    const int comienzo = intro * compas_;
    Acompanar(comienzo, vueltas * n + cola, 0);
    for (int v = 0; v < vueltas; ++v) {
        const int inicio = comienzo + v * vuelta;
        const int programa = t_.melodias[static_cast<std::size_t>(v) % t_.melodias.size()];
        // In a canon every round plays all voices. Each voice enters canon bars after the one
        // before, the second voice an octave lower, and each voice is 6 softer. No second voice is
        // added in this case.
        if (t_.canon > 0) {
            for (std::size_t voz = 0; voz < t_.melodias.size(); ++voz)
                Melodia(PistaDeMelodia(t_.melodias[voz]),
                        inicio + static_cast<int>(voz) * t_.canon * compas_, voz == 1 ? -12 : 0,
                        84 - 6 * static_cast<int>(voz));
        } else {
            // The third time round goes up an octave, when that stays in a pleasant range.
            Melodia(PistaDeMelodia(programa), inicio, v == 2 && Agudo() + 12 <= 86 ? 12 : 0, 90);
            // From round two, once tonada_ has been filled.
            if (v >= 1) Contracanto(inicio);
        }
    }
    // The ending: the last chord held while the music slows down.
    const int fin = comienzo + vueltas * vuelta + cola * compas_;
    const Acorde final = acordes_.back().back();
    // The final chord is voiced from the last voicing, so the ending moves smoothly.
    voces_ = Voces(final, voces_);
    for (int v : voces_) Poner(armonia_, fin, 2 * compas_, v, 64);
    Poner(bajo_, fin, 2 * compas_, Cerca(final.raiz, bajoAnterior_, 36, 52), 90);
    const Pista& ultima = pistas_.back();
    // Subtracts the transposition that Poner added, to get back a written key. The closing note is
    // the final root nearest it within a fifth either way; that 15-key range always holds the
    // class.
    const int tecla = ultima.notas.empty() ? 72 : ultima.notas.back().tecla - t_.transporte;
    Pista& cierre =
        PistaDeMelodia(t_.melodias[static_cast<std::size_t>(vueltas - 1) % t_.melodias.size()]);
    Poner(cierre, fin, 2 * compas_, Cerca(final.raiz, tecla, tecla - 7, tecla + 7), 88);
    if (t_.bateria) bateria_.notas.push_back({fin, 120, 49, 70});

    Obra obra;
    obra.titulo = t_.titulo;
    obra.numerador = t_.numerador;
    obra.denominador = t_.denominador;
    obra.armadura = t_.armadura;
    obra.menor = t_.menor;
    // The tempo falls to 92%, 82% and 70% across the last two bars and the final chord: 100
    // becomes 92, 82 and 70.
    obra.tempos = {{0, t_.tempo},
                   {fin - 2 * compas_, t_.tempo * 0.92},
                   {fin - compas_, t_.tempo * 0.82},
                   {fin, t_.tempo * 0.7}};
    // The order is melodies, second voice, chords, bass, then drums. An empty second voice or drum
    // track is left out.
    obra.pistas = pistas_;
    if (!contracanto_.notas.empty()) obra.pistas.push_back(contracanto_);
    obra.pistas.push_back(armonia_);
    obra.pistas.push_back(bajo_);
    if (!bateria_.notas.empty()) obra.pistas.push_back(bateria_);
    return obra;
}

}  // namespace

Obra Arreglar(const Tema& tema) {
    // Checked before construction, because Hacer takes program numbers modulo the size of
    // melodias.
    if (tema.melodias.empty())
        throw std::invalid_argument(tema.titulo + ": no instrument for the tune");
    return Arreglista(tema).Hacer();
}

// The end is the furthest note end. Each tempo segment counts its ticks up to the next change or
// the end at its own rate, so the changes must be in tick order. For example, 960 ticks at 120
// last one second.
double Duracion(const Obra& obra) {
    int fin = 0;
    for (const Pista& p : obra.pistas)
        for (const Nota& n : p.notas) fin = std::max(fin, n.inicio + n.duracion);
    double segundos = 0;
    for (std::size_t i = 0; i < obra.tempos.size(); ++i) {
        const int desde = obra.tempos[i].tick;
        if (desde >= fin) break;
        const int hasta = i + 1 < obra.tempos.size() ? std::min(fin, obra.tempos[i + 1].tick) : fin;
        segundos +=
            (hasta - desde) / static_cast<double>(kNegra) * 60.0 / obra.tempos[i].negrasPorMinuto;
    }
    return segundos;
}

}  // namespace medios
