/*
 * Holds the written tunes and turns them into the numbered background tracks. Each builder below
 * fills a fresh Tema with a title, tempo, meter, key and mode, then adds a melody and a chord
 * string written bar by bar with '|', a style, and General MIDI programs for the melody, harmony,
 * bass and countermelody parts. Temas fixes the order of the tunes. Canciones walks that order,
 * hands each tune to Arreglar and names the result by its position.
 */
#include "media/Canciones.h"

namespace medios {

namespace {

// General MIDI programs used here.
enum Programa {
    // Values are the zero-based program numbers sent in a MIDI program change, so kPiano, 0, is
    // the first General MIDI program and kCuerdas, 48, is the forty-ninth.
    kPiano = 0,
    kClave = 6,
    kCelesta = 8,
    kCajaDeMusica = 10,
    kVibrafono = 11,
    kMarimba = 12,
    kXilofono = 13,
    kAcordeon = 21,
    kArmonica = 22,
    kGuitarraNylon = 24,
    kGuitarraAcero = 25,
    kContrabajo = 32,
    kBajoElectrico = 33,
    kViolin = 40,
    kViola = 41,
    kVioloncelo = 42,
    kPizzicato = 45,
    kArpa = 46,
    kCuerdas = 48,
    kTrompeta = 56,
    kTuba = 58,
    kTrompa = 60,
    kMetales = 61,
    kOboe = 68,
    kClarinete = 71,
    kFlauta = 73,
    kFlautaDulce = 74,
    kBanjo = 105,
    kFiddle = 110,
    kSteelDrums = 114,
};

// Beethoven's hymn from his Ninth Symphony.
Tema OdaALaAlegria() {
    Tema t;
    t.titulo = "Oda a la alegría";
    t.tempo = 112;
    // Two sharps for D major. The tunes below use -1 for one flat and 1 for one sharp, so a
    // positive count means sharps and a negative count means flats.
    t.armadura = 2;
    // Read q as a quarter, e as an eighth, s as a sixteenth and h as a half, with a trailing dot
    // adding half the value. Then each '|'-split bar fills four quarters: 'f#5q. e5e e5h' is 3/8 +
    // 1/8 + 1/2.
    t.melodia =
        "f#5q f#5q g5q a5q | a5q g5q f#5q e5q | d5q d5q e5q f#5q | f#5q. e5e e5h |"
        "f#5q f#5q g5q a5q | a5q g5q f#5q e5q | d5q d5q e5q f#5q | e5q. d5e d5h |"
        "e5q e5q f#5q d5q | e5q f#5e g5e f#5q d5q | e5q f#5e g5e f#5q e5q | d5q e5q a4h |"
        "f#5q f#5q g5q a5q | a5q g5q f#5q e5q | d5q d5q e5q f#5q | e5q. d5e d5h";
    // One entry per melody bar, sixteen on each side. A bar may name two chords, as 'D A' does.
    t.acordes =
        "D | A7 | D | D A | D | A7 | D | A D |"
        "A D | A D | A7 D | D A | D | A7 | D | A7 D";
    t.estilo = Estilo::Marcha;
    t.melodias = {kFlauta, kClarinete, kFlauta};
    t.armonia = kPiano;
    t.bajo = kPizzicato;
    t.contracanto = kCuerdas;
    t.bateria = true;
    return t;
}

// Our own: a habanera in D minor, with the dotted rhythm in the bass.
Tema HabaneraDeTiluk() {
    Tema t;
    t.titulo = "Habanera de Tiluk";
    t.tempo = 72;
    // In 2/4, 'a4e. d5s f5e e5e' is 3/16 + 1/16 + 1/8 + 1/8 = 1/2. The 't' eighths go three to a
    // quarter, so 'e5et f5et g5et a5e. g5s' also adds up to 1/2.
    t.numerador = 2;
    // One flat with menor set gives D minor, as the Dm and A7 chords below confirm.
    t.armadura = -1;
    t.menor = true;
    t.melodia =
        "a4e. d5s f5e e5e | c#5e. e5s g5e e5e | a5q. g5e | f5h |"
        "d5e. f5s a5e d6e | c#6e. b5s a5e g5e | e5et f5et g5et a5e. g5s | f5q d5q |"
        "c5e. f5s a5e c6e | bb5e. a5s g5e e5e | g5et a5et bb5et c6e. bb5s | a5q f5q |"
        "bb5e. g5s d5e g5e | f5e. e5s d5e a4e | c#5e. e5s a5e g5e | f5e e5e d5q";
    // Sixteen chords for sixteen melody bars: the first half is in D minor and the second half
    // turns to F before it returns.
    t.acordes =
        "Dm | A7 | A7 | Dm | Dm | A7 | A7 | Dm |"
        "F | C7 | C7 | F | Gm | Dm | A7 | Dm";
    t.estilo = Estilo::Habanera;
    t.melodias = {kGuitarraNylon, kClarinete, kAcordeon, kGuitarraNylon};
    t.armonia = kGuitarraNylon;
    t.bajo = kContrabajo;
    t.contracanto = kViola;
    t.bateria = true;
    return t;
}

// The old French air of the twinkling star, as a music box.
Tema Estrellita() {
    Tema t;
    t.titulo = "Estrellita";
    t.tempo = 88;
    // The melody is written in C. One flat matches F, five semitones up, which is the key reached
    // with transporte 5.
    t.armadura = -1;
    t.transporte = 5;
    t.melodia =
        "c5q c5q g5q g5q | a5q a5q g5h | f5q f5q e5q e5q | d5q d5q c5h |"
        "g5q g5q f5q f5q | e5q e5q d5h | g5q g5q f5q f5q | e5q e5q d5h |"
        "c5q c5q g5q g5q | a5q a5q g5h | f5q f5q e5q e5q | d5q d5q c5h";
    // Twelve entries for the twelve melody bars. G7 C closes the last bar.
    t.acordes = "C | F C | F C | G C | C F | C G | C F | C G | C | F C | F C | G7 C";
    t.estilo = Estilo::Arpegio;
    t.melodias = {kCajaDeMusica, kCelesta, kVibrafono};
    t.armonia = kArpa;
    t.bajo = kContrabajo;
    t.contracanto = kCuerdas;
    return t;
}

// Our own: a country walk in G.
Tema PaseoPorElValle() {
    Tema t;
    t.titulo = "Paseo por el valle";
    t.tempo = 116;
    t.armadura = 1;
    t.melodia =
        "d5q b4e d5e g5q d5q | e5q c5e e5e g5h | d5e e5e d5e b4e g4q b4q | a4q. b4e c5q a4q |"
        "d5q b4e d5e g5q b5q | a5e g5e e5e g5e c6q g5q | f#5q a5q e5e d5e c5e a4e | g4h. rq |"
        "e5q e5e f#5e g5q e5q | d5q d5e e5e d5q b4q | c5q c5e d5e e5q c5q | a4e b4e c5e d5e f#5h |"
        "g5q. f#5e g5q d5q | e5q. d5e e5q g5q | f#5q e5e d5e c5q a4q | g4h. d5q";
    t.acordes =
        "G | C | G | D7 | G | C | D7 | G |"
        "C | G | C | D7 | G | C | D7 | G";
    t.estilo = Estilo::Campestre;
    t.melodias = {kFiddle, kArmonica, kBanjo};
    t.armonia = kGuitarraAcero;
    t.bajo = kContrabajo;
    t.contracanto = kViola;
    t.bateria = true;
    return t;
}

// The English ballad of the green sleeves, in 6/8.
Tema MangasVerdes() {
    Tema t;
    t.titulo = "Mangas verdes";
    t.tempo = 84;
    t.numerador = 6;
    t.denominador = 8;
    t.menor = true;
    // A pickup of one eighth: the lone bar 'a4e' comes first. The next bar, 'c5q d5e e5e. f5s
    // e5e', is 2/8 + 1/8 + 3/16 + 1/16 + 1/8 = 6/8.
    t.anacrusa = 1;
    t.melodia =
        "a4e | c5q d5e e5e. f5s e5e | d5q b4e g4e. a4s b4e | c5q a4e a4e. g#4s a4e |"
        "b4q g#4e e4q a4e | c5q d5e e5e. f5s e5e | d5q b4e g4e. a4s b4e |"
        "c5e. b4s a4e g#4e. f#4s g#4e | a4q. a4q. |"
        "g5q. g5e. f#5s e5e | d5q b4e g4e. a4s b4e | c5q a4e a4e. g#4s a4e | b4q g#4e e4q. |"
        "g5q. g5e. f#5s e5e | d5q b4e g4e. a4s b4e | c5e. b4s a4e g#4e. f#4s g#4e | a4q. a4q";
    // Sixteen chords. Two of them, 'Am E', split the bar that leads into each cadence on Am.
    t.acordes =
        "Am | G | Am | E | Am | G | Am E | Am |"
        "C | G | Am | E | C | G | Am E | Am";
    t.estilo = Estilo::Arpegio;
    t.melodias = {kFlautaDulce, kOboe, kFlauta};
    t.armonia = kGuitarraNylon;
    t.bajo = kVioloncelo;
    t.contracanto = kViola;
    return t;
}

// Our own: a calypso on the steel drums.
Tema CalipsoDeLasVocales() {
    Tema t;
    t.titulo = "Calipso de las vocales";
    t.tempo = 108;
    // Most bars use the syncopated pattern eighth, quarter, eighth, quarter, quarter, which makes
    // 1/8 + 1/4 + 1/8 + 1/4 + 1/4 = 1 bar of 4/4.
    t.melodia =
        "e5e g5q e5e c5q g4q | a4e c5q a4e f5h | d5e f5q d5e b4q g4q | c5h. rq |"
        "g5e g5q e5e g5q c6q | a5e a5q f5e c6h | b5e a5q g5e f5q d5q | e5h. rq |"
        "f5e f5q a5e c6q a5q | g5e g5q e5e c5h | d5e f5e a5e f5e g5e b5e d6e b5e | c6h. rq |"
        "a5e c6q a5e f5q a5q | g5e e5q c5e e5q g5q | f5e d5q b4e d5q f5q | e5h c5h";
    t.acordes =
        "C | F | G7 | C | C | F | G7 | C |"
        "F | C | Dm G7 | C | F | C | G7 | C";
    t.estilo = Estilo::Calipso;
    t.melodias = {kSteelDrums, kMarimba, kSteelDrums};
    t.armonia = kGuitarraAcero;
    t.bajo = kBajoElectrico;
    t.contracanto = kVibrafono;
    t.bateria = true;
    return t;
}

// Stephen Foster's song of the banjo player from Alabama.
Tema OhSusana() {
    Tema t;
    t.titulo = "¡Oh, Susana!";
    t.tempo = 120;
    t.armadura = 1;
    // The melody is written in C. A shift of -5 gives G, which matches armadura 1.
    t.transporte = -5;
    // A two-eighth pickup, 'c5e d5e', just as anacrusa 1 goes with the lone 'a4e' in Mangas
    // verdes.
    t.anacrusa = 2;
    t.melodia =
        "c5e d5e | e5q g5q g5q. a5e | g5q e5q c5q. d5e | e5q e5q d5q c5q | d5h. c5e d5e |"
        "e5q g5q g5q. a5e | g5q e5q c5q. d5e | e5q e5q d5q d5q | c5h. c5e d5e |"
        "e5q g5q g5q. a5e | g5q e5q c5q. d5e | e5q e5q d5q c5q | d5h. c5e d5e |"
        "e5q g5q g5q. a5e | g5q e5q c5q. d5e | e5q e5q d5q d5q | c5w |"
        "f5h f5h | a5q a5h a5q | g5q g5q e5q c5q | d5h. c5e d5e |"
        "e5q g5q g5q. a5e | g5q e5q c5q. d5e | e5q e5q d5q d5q | c5h.";
    // Twenty-four bars in three lines: two verses, then the refrain that opens on F.
    t.acordes =
        "C | C | C | G7 | C | C | C G7 | C |"
        "C | C | C | G7 | C | C | C G7 | C |"
        "F | F | C | G7 | C | C | C G7 | C";
    t.estilo = Estilo::Campestre;
    t.melodias = {kBanjo, kArmonica, kBanjo};
    t.armonia = kGuitarraAcero;
    t.bajo = kContrabajo;
    t.contracanto = kViolin;
    t.bateria = true;
    return t;
}

// Our own: a waltz with a tuba and plucked strings.
Tema ValsDeLasLetras() {
    Tema t;
    t.titulo = "Vals de las letras";
    t.tempo = 138;
    t.numerador = 3;
    t.armadura = -1;
    // Adjacent string literals join, so the lone '|' pieces close the eighth and sixteenth bars.
    // Each bar holds three quarters, for example 'a5h g5q'.
    t.melodia =
        "a4q c5q f5q | a5h g5q | g5q e5q c5q | bb4h. | g4q bb4q e5q | g5h f5q | f5q a4q c5q | f5h. "
        "|"
        "d5q f5q bb5q | d6h c6q | a5q f5q c5q | a5h. | b4q d5q f5q | e5q g5q bb5q | a5h c5q | f5h. "
        "|"
        "a4q c5q f5q | a5h g5q | g5q e5q c5q | bb4h. | g4q bb4q e5q | g5h f5q | e5q g5q c5q | f5h.";
    t.acordes =
        "F | F | C7 | C7 | C7 | C7 | F | F |"
        "Bb | Bb | F | F | G7 | C7 | F | F |"
        "F | F | C7 | C7 | C7 | C7 | C7 | F";
    t.estilo = Estilo::Vals;
    t.melodias = {kAcordeon, kOboe, kFlauta};
    t.armonia = kPizzicato;
    t.bajo = kTuba;
    t.contracanto = kClarinete;
    return t;
}

// Pachelbel's canon: its ground bass under four variations of ours.
Tema Canon() {
    Tema t;
    t.titulo = "Canon";
    t.tempo = 66;
    t.armadura = 2;
    t.melodia =
        "f#5h e5h | d5h c#5h | b4h a4h | b4h c#5h |"
        "d5q f#5q a5q g5q | f#5q d5q f#5q e5q | d5q b4q d5q a5q | g5q b5q a5q g5q |"
        "f#5e e5e d5e e5e c#5e d5e e5e c#5e | d5e c#5e b4e c#5e a4e b4e c#5e a4e |"
        "b4e a4e g4e a4e f#4e g4e a4e f#4e | g4e b4e d5e b4e a4e c#5e e5e c#5e |"
        "a5q f#5q e5q c#5q | d5q f#5q c#5q a4q | b4q d5q a4q f#4q | g4q b4q c#5h";
    // Two chords in every bar, the same eight-chord cycle repeated four times over the sixteen
    // bars.
    t.acordes =
        "D A | Bm F#m | G D | G A | D A | Bm F#m | G D | G A |"
        "D A | Bm F#m | G D | G A | D A | Bm F#m | G D | G A";
    t.estilo = Estilo::Coral;
    t.melodias = {kViolin, kFlauta};
    t.armonia = kCuerdas;
    t.bajo = kVioloncelo;
    t.contracanto = kViola;
    t.introduccion = 4;
    return t;
}

// Our own: a pasodoble in E minor with a trio in G (written in A minor and C).
Tema PasodobleDelPrecipicio() {
    Tema t;
    t.titulo = "Pasodoble del precipicio";
    t.tempo = 112;
    t.numerador = 2;
    t.armadura = 1;  // E minor once transposed
    t.menor = true;
    t.transporte = -5;
    // Each bar is two quarters. 'e5e. a5s c6e. a5s' is 3/16 + 1/16 + 3/16 + 1/16 = 1/2.
    t.melodia =
        "e5e. a5s c6e. a5s | b5e a5e e5q | d5e. e5s g#5e. e5s | b5q. re |"
        "d5e. e5s g#5e. b5s | d6e c6e b5e g#5e | a5e. c6s b5e. g#5s | a5q rq |"
        "g5e. c6s e6e. c6s | d6e c6e g5q | f5e. g5s b5e. g5s | d6q. re |"
        "f5e. g5s b5e. d6s | f6e e6e d6e b5e | c6e. e6s d6e. b5s | b5e g#5e e5e d5e |"
        "e5e. a5s c6e. a5s | b5e a5e e5q | d5e. e5s g#5e. e5s | b5q. re |"
        "d5e. e5s g#5e. b5s | d6e c6e b5e g#5e | a5e. c6s b5e. g#5s | a5q rq";
    // Twenty-four bars: an A-minor section, a C section ending on E7, and the A-minor section
    // again.
    t.acordes =
        "Am | Am | E7 | E7 | E7 | E7 | Am | Am |"
        "C | C | G7 | G7 | G7 | G7 | C | E7 |"
        "Am | Am | E7 | E7 | E7 | E7 | Am | Am";
    t.estilo = Estilo::Pasodoble;
    t.melodias = {kTrompeta, kMetales, kTrompeta};
    t.armonia = kMetales;
    t.bajo = kTuba;
    t.contracanto = kTrompa;
    t.bateria = true;
    return t;
}

// The round of the sleepy friar, in three voices.
Tema Martinillo() {
    Tema t;
    t.titulo = "Martinillo";
    t.tempo = 104;
    t.armadura = -1;
    t.transporte = 5;
    t.melodia =
        "c5q d5q e5q c5q | c5q d5q e5q c5q | e5q f5q g5h | e5q f5q g5h |"
        "g5e a5e g5e f5e e5q c5q | g5e a5e g5e f5e e5q c5q | c5q g4q c5h | c5q g4q c5h";
    // Eight bars of C, one for each melody bar.
    t.acordes = "C | C | C | C | C | C | C | C";
    t.estilo = Estilo::Marcha;
    t.melodias = {kMarimba, kXilofono, kVibrafono};
    t.armonia = kPiano;
    t.bajo = kContrabajo;
    t.bateria = true;
    t.canon = 2;
    return t;
}

// The hymn tune of "Amazing Grace", for strings and woodwind.
Tema SublimeGracia() {
    Tema t;
    t.titulo = "Sublime gracia";
    t.tempo = 84;
    t.numerador = 3;
    t.armadura = 1;
    // The pickup 'd4q' is two eighths, matching anacrusa 2. The closing lone 'g4h' bar holds the
    // remaining two quarters of the 3/4 bar.
    t.anacrusa = 2;
    t.melodia =
        "d4q | g4h b4e g4e | b4h a4q | g4h e4q | d4h d4q | g4h b4e g4e | b4h a4e b4e | d5h. |"
        "d5h b4q | d5h b4e g4e | b4h a4q | g4h e4q | d4h d4q | g4h b4e g4e | b4h a4q | g4h. | g4h";
    // Sixteen chords for the sixteen bars that follow the pickup.
    t.acordes =
        "G | G D | C | G | G | G | D | D |"
        "G | G D | C | G | G | G D7 | G | G";
    t.estilo = Estilo::Coral;
    t.melodias = {kClarinete, kViolin, kFlauta};
    t.armonia = kCuerdas;
    t.bajo = kVioloncelo;
    t.contracanto = kViola;
    return t;
}

}  // namespace

// This order sets each tune's track number in Canciones: the first entry becomes Musica01.mid and
// the last becomes Musica12.mid.
std::vector<Tema> Temas() {
    return {OdaALaAlegria(), HabaneraDeTiluk(),        Estrellita(), PaseoPorElValle(),
            MangasVerdes(),  CalipsoDeLasVocales(),    OhSusana(),   ValsDeLasLetras(),
            Canon(),         PasodobleDelPrecipicio(), Martinillo(), SublimeGracia()};
}

std::vector<Cancion> Canciones() {
    std::vector<Cancion> canciones;
    // Counts from 1 and rises by one per tune, after it has been used in the name.
    int n = 1;
    for (const Tema& t : Temas()) {
        std::string nombre = "Musica";
        // Pads numbers below ten with a zero so every name has two digits: 1 gives "Musica01" and
        // 12 gives "Musica12".
        if (n < 10) nombre += '0';
        nombre += std::to_string(n++);
        nombre += ".mid";
        // The finished name is moved into the Cancion, and Arreglar supplies the arranged Obra for
        // that tune.
        canciones.push_back({std::move(nombre), Arreglar(t)});
    }
    return canciones;
}

}  // namespace medios
