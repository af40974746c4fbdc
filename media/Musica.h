#pragma once

#include <string>
#include <vector>

#include "media/Midi.h"

namespace medios {

// How the band accompanies a tune.
enum class Estilo {
    Marcha,     // bass on the strong beats, short chords on the weak ones
    Vals,       // bass on one, chords on two and three
    Arpegio,    // broken chords in quavers over a held bass
    Coral,      // held chords, as strings or an organ would play them
    Habanera,   // the dotted habanera rhythm in 2/4
    Calipso,    // a syncopated island strum
    Campestre,  // a country two-step with a strummed guitar
    Pasodoble,  // a brisk 2/4 with brass on the off-beats
};

// A tune written once and arranged into a complete track.
//
// `melodia` is a list of notes, bar lines "|" between bars: a note is its name (a-g, then #
// or b), its octave (4 holds middle C) and its length (w h q e s: whole to sixteenth; "." adds
// half, "t" makes a triplet); "r" is a rest, as in "e5q. f#5e rh". Every bar must fill its
// metre exactly; with an `anacrusa` (a pickup, in quavers) the first bar holds just the pickup
// and the last bar is that much shorter, so that the tune can go round again.
// `acordes` gives one chord per bar, or several that share the bar equally ("C G7"), with
// "|" between bars: C, Cm, C7, Cm7, Cmaj7, Cdim, Csus4, C6, Cm6, Caug, and a bass after a
// slash ("C/E").
struct Tema {
    std::string titulo;
    double tempo = 100;  // crotchets per minute
    int numerador = 4;
    int denominador = 4;
    int armadura = 0;  // sharps (positive) or flats, for the key signature
    bool menor = false;
    int transporte = 0;  // semitones added to everything written
    int anacrusa = 0;
    std::string melodia;
    std::string acordes;
    Estilo estilo = Estilo::Marcha;
    std::vector<int> melodias;  // General MIDI programs of the tune, one per time round
    int armonia = 0;            // program of the chords
    int bajo = 32;              // program of the bass
    int contracanto = 48;       // program of the second voice, a third below, from round two
    bool bateria = false;
    int introduccion = 2;  // bars of accompaniment before the tune
    int vueltas = 0;       // times round; 0 chooses enough for about a minute and a half
    int canon =
        0;  // when above 0, each voice enters this many bars after the one before, as in a round
};

// The arranged track: tune, second voice, chords, bass and drums, with an introduction and
// an ending that slows down onto the last chord. Throws std::invalid_argument when a bar
// does not add up or a note or chord cannot be read.
Obra Arreglar(const Tema& tema);

// How long the track lasts, in seconds, following its tempo changes.
double Duracion(const Obra& obra);

}  // namespace medios
