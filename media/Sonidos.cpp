#include "media/Sonidos.h"

#include <initializer_list>

namespace medios {

namespace {

// Brass notes: {key, start, length} in seconds.
struct Toque {
    int tecla;
    double inicio;
    double largo;
};

Envolvente Soplo(double relajacion = 0.12) {
    Envolvente e;
    e.ataque = 0.018;
    e.caida = 0.1;
    e.sostenido = 0.75;
    e.relajacion = relajacion;
    return e;
}

void Metales(Onda& o, std::initializer_list<Toque> toques, double ganancia) {
    for (const Toque& t : toques)
        Mezclar(o, Metal(Hz(t.tecla), t.largo, Soplo()), t.inicio, ganancia);
}

void Campanas(Onda& o, std::initializer_list<Toque> toques, double ganancia) {
    for (const Toque& t : toques) Mezclar(o, Campana(Hz(t.tecla), t.largo), t.inicio, ganancia);
}

// A key of the keyboard: a click with a little body.
Onda Teclado() {
    Onda o;
    Mezclar(o, Ruido(0.015, 9000, 1500, 350, 11), 0.0, 0.6);
    Mezclar(o, Golpe(2900, 2500, 0.03), 0.0, 0.35);
    Mezclar(o, Golpe(300, 170, 0.05), 0.002, 0.6);
    o.resize(Muestras(0.09), 0.0f);
    return o;
}

// Thirty seconds left: an alarm that beeps faster than a clock. The first beep fits in a
// tenth of a second, so the sound restarted at every tick of the clock keeps beeping.
Onda Prisa() {
    Onda o;
    for (int k = 0; k < 8; ++k)
        Mezclar(o, Pitido(k % 2 == 0 ? Hz(88) : Hz(83), 0.07, 0.45), k * 0.125);
    o.resize(Muestras(1.0), 0.0f);
    return o;
}

// The seventh failure: a falling whistle, a thud at the bottom and birds round his head.
Onda Caida() {
    Onda o;
    Mezclar(o, Silbido(1700, 210, 0.95, 0.012), 0.0, 0.55);
    Mezclar(o, Golpe(120, 42, 0.4), 0.95, 1.0);
    Mezclar(o, Ruido(0.5, 450, 50, 14, 21), 0.95, 1.0);
    for (int k = 0; k < 5; ++k) {
        const bool sube = k % 2 == 0;
        Mezclar(o, Silbido(sube ? 2600 : 3500, sube ? 3500 : 2600, 0.06, 0.0), 1.2 + k * 0.1, 0.22);
    }
    o.resize(Muestras(1.75), 0.0f);
    return o;
}

// One failure left: a bright little fanfare that points at the wildcard.
Onda Comodin() {
    Onda o;
    Metales(o, {{67, 0.0, 0.08}, {72, 0.09, 0.08}, {76, 0.18, 0.08}, {79, 0.27, 0.42}}, 0.5);
    Metales(o, {{72, 0.27, 0.42}, {76, 0.27, 0.42}}, 0.25);
    Campanas(o, {{91, 0.3, 0.7}, {96, 0.42, 0.7}}, 0.22);
    o.resize(Muestras(1.05), 0.0f);
    return o;
}

// Word 16 brings a wildcard: a harp sweeps up and bells ring out.
Onda Palabra16() {
    Onda o;
    const int escala[] = {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84};
    for (int k = 0; k < 11; ++k) Mezclar(o, Pulsada(Hz(escala[k]), 1.1, 100 + k), k * 0.045, 0.5);
    Campanas(o, {{84, 0.55, 1.1}, {88, 0.6, 1.1}, {91, 0.65, 1.1}}, 0.25);
    Eco(o, 0.11, 0.3, 0.35);
    o.resize(Muestras(1.9), 0.0f);
    return o;
}

// A word without a failure: ta-da!
Onda Pleno() {
    Onda o;
    Metales(o, {{67, 0.0, 0.1}, {71, 0.0, 0.1}, {74, 0.0, 0.1}}, 0.3);
    Metales(o, {{72, 0.16, 0.62}, {76, 0.16, 0.62}, {79, 0.16, 0.62}, {84, 0.16, 0.62}}, 0.28);
    Mezclar(o, Golpe(90, 60, 0.3), 0.16, 0.5);
    Mezclar(o, Platillo(0.9, 31), 0.16, 0.18);
    Campanas(o, {{96, 0.2, 0.8}}, 0.2);
    o.resize(Muestras(1.3), 0.0f);
    return o;
}

// A wildcard for the pleno: a coin and a chime.
Onda Extra() {
    Onda o;
    Mezclar(o, Pitido(Hz(83), 0.07, 0.35), 0.0, 0.6);
    Mezclar(o, Pitido(Hz(88), 0.3, 0.35), 0.07, 0.6);
    Campanas(o, {{88, 0.14, 0.55}, {92, 0.2, 0.5}, {95, 0.26, 0.5}}, 0.3);
    for (std::size_t i = Muestras(0.12); i < Muestras(0.37) && i < o.size(); ++i)
        o[i] *= static_cast<float>(1.0 - 0.6 * static_cast<double>(i - Muestras(0.12)) /
                                             static_cast<double>(Muestras(0.25)));
    o.resize(Muestras(0.8), 0.0f);
    return o;
}

// Past 200 tiluks: a proper fanfare with drums.
Onda Tiluks200() {
    Onda o;
    Metales(o,
            {{67, 0.0, 0.09},
             {67, 0.11, 0.09},
             {67, 0.22, 0.09},
             {72, 0.33, 0.3},
             {76, 0.7, 0.09},
             {76, 0.81, 0.09},
             {79, 0.92, 0.7}},
            0.45);
    Metales(o, {{64, 0.33, 0.3}, {67, 0.92, 0.7}, {72, 0.92, 0.7}}, 0.25);
    for (double t : {0.0, 0.11, 0.22}) Mezclar(o, Ruido(0.08, 5000, 800, 40, 41), t, 0.25);
    Mezclar(o, Golpe(100, 55, 0.35), 0.33, 0.6);
    Mezclar(o, Golpe(100, 55, 0.5), 0.92, 0.7);
    Mezclar(o, Platillo(1.2, 42), 0.92, 0.22);
    Campanas(o, {{91, 0.95, 0.9}, {96, 1.05, 0.9}}, 0.18);
    o.resize(Muestras(2.2), 0.0f);
    return o;
}

// All thirty words: the victory fanfare.
Onda Conseguido() {
    Onda o;
    Metales(o,
            {{72, 0.0, 0.13},
             {76, 0.15, 0.13},
             {79, 0.3, 0.13},
             {84, 0.45, 0.35},
             {79, 0.85, 0.13},
             {84, 1.0, 0.7}},
            0.42);
    Metales(o,
            {{65, 1.75, 0.45},
             {69, 1.75, 0.45},
             {72, 1.75, 0.45},
             {67, 2.25, 0.45},
             {71, 2.25, 0.45},
             {74, 2.25, 0.45},
             {64, 2.75, 1.0},
             {67, 2.75, 1.0},
             {72, 2.75, 1.0},
             {76, 2.75, 1.0}},
            0.24);
    Metales(o, {{81, 1.75, 0.45}, {83, 2.25, 0.45}, {84, 2.75, 1.0}}, 0.38);
    for (double t : {0.0, 0.45, 1.0, 1.75, 2.25}) Mezclar(o, Golpe(98, 58, 0.3), t, 0.5);
    for (int k = 0; k < 8; ++k) Mezclar(o, Golpe(98, 60, 0.12), 2.5 + k * 0.03, 0.25);
    Mezclar(o, Golpe(98, 50, 0.8), 2.75, 0.7);
    Mezclar(o, Platillo(1.6, 51), 2.75, 0.25);
    Campanas(o, {{96, 2.8, 1.2}, {100, 2.9, 1.1}}, 0.15);
    o.resize(Muestras(4.5), 0.0f);
    return o;
}

// The diploma: a peal of bells over a warm chord.
Onda Diploma() {
    Onda o;
    const int repique[] = {84, 79, 81, 76, 77, 72, 77, 79, 84};
    for (int k = 0; k < 9; ++k) Mezclar(o, Campana(Hz(repique[k]), 1.4), k * 0.26, 0.45);
    Envolvente suave;
    suave.ataque = 0.25;
    suave.caida = 0.3;
    suave.sostenido = 0.8;
    suave.relajacion = 0.5;
    for (int tecla : {48, 55, 60, 64, 67}) Mezclar(o, Metal(Hz(tecla), 2.6, suave), 0.0, 0.12);
    Campanas(o, {{72, 2.34, 1.3}, {76, 2.34, 1.3}, {79, 2.34, 1.3}}, 0.3);
    Eco(o, 0.18, 0.25, 0.3);
    o.resize(Muestras(3.8), 0.0f);
    return o;
}

}  // namespace

std::vector<Sonido> Sonidos() {
    return {{"Teclado.wav", Teclado(), 0.7},    {"Prisa.wav", Prisa(), 0.5},
            {"Caída.wav", Caida(), 0.8},        {"Comodín.wav", Comodin(), 0.8},
            {"Pal16.wav", Palabra16(), 0.8},    {"Pleno.wav", Pleno(), 0.8},
            {"Extra.wav", Extra(), 0.75},       {"Til200.wav", Tiluks200(), 0.82},
            {"Conseg.wav", Conseguido(), 0.85}, {"Diploma.wav", Diploma(), 0.8}};
}

}  // namespace medios
