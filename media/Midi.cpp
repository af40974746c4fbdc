/*
 * Turns an Obra into a format-1 Standard MIDI File. A header chunk comes first, then a conductor
 * track with the title, time signature, key signature, tempo changes and an end marker, then one
 * track per Pista with its name, program, volume, pan, reverb and notes. Each track is gathered as
 * events with absolute ticks, sorted by tick and then by orden, and written with delta times as
 * variable-length numbers. An end-of-track event closes each track. EscribirMidi passes the
 * finished bytes to EscribirArchivo.
 */
#include "media/Midi.h"

#include "media/Bytes.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace medios {

namespace {

struct Evento {
    int tick;
    int orden;  // at the same tick: controls first, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;
};

// Writes seven bits per byte, most significant group first, and sets 0x80 on every byte except the
// last. For example, 200 becomes 0x81 0x48 and 0 becomes 0x00. Five groups hold any 32-bit value.
void PonerVariable(std::vector<std::uint8_t>& b, std::uint32_t v) {
    std::uint8_t grupos[5];
    int n = 0;
    do {
        grupos[n++] = static_cast<std::uint8_t>(v & 0x7F);
        v >>= 7;
    } while (v != 0);
    while (n > 0) {
        --n;
        b.push_back(static_cast<std::uint8_t>(grupos[n] | (n > 0 ? 0x80 : 0)));
    }
}

// Multi-byte numbers in the file are big-endian.
void Poner32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

void Poner16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v >> 8));
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

Evento Meta(int tick, std::uint8_t tipo, const std::vector<std::uint8_t>& datos) {
    Evento e{tick, 0, {0xFF, tipo}};
    PonerVariable(e.bytes, static_cast<std::uint32_t>(datos.size()));
    e.bytes.insert(e.bytes.end(), datos.begin(), datos.end());
    return e;
}

Evento Texto(int tick, std::uint8_t tipo, const std::string& t) {
    return Meta(tick, tipo, std::vector<std::uint8_t>(t.begin(), t.end()));
}

// Values are clamped to 0 to 127 because MIDI data bytes carry seven bits, so out-of-range values
// saturate instead of wrapping.
std::uint8_t Byte7(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 127));
}

void PonerPista(std::vector<std::uint8_t>& archivo, std::vector<Evento> eventos) {
    // The stable sort keeps insertion order among equal keys, so the name, program and controllers
    // stay in the order they were pushed.
    std::stable_sort(eventos.begin(), eventos.end(), [](const Evento& a, const Evento& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.orden < b.orden;
    });
    std::vector<std::uint8_t> cuerpo;
    int ultimo = 0;
    for (const Evento& e : eventos) {
        // Ticks must never decrease once sorted, because a negative delta would wrap when cast to
        // unsigned.
        PonerVariable(cuerpo, static_cast<std::uint32_t>(e.tick - ultimo));
        cuerpo.insert(cuerpo.end(), e.bytes.begin(), e.bytes.end());
        ultimo = e.tick;
    }
    PonerVariable(cuerpo, 0);
    cuerpo.insert(cuerpo.end(), {0xFF, 0x2F, 0x00});
    archivo.insert(archivo.end(), {'M', 'T', 'r', 'k'});
    Poner32(archivo, static_cast<std::uint32_t>(cuerpo.size()));
    archivo.insert(archivo.end(), cuerpo.begin(), cuerpo.end());
}

}  // namespace

std::vector<std::uint8_t> BytesMidi(const Obra& obra) {
    std::vector<std::uint8_t> archivo = {'M', 'T', 'h', 'd'};
    Poner32(archivo, 6);
    Poner16(archivo, 1);
    // The conductor track counts as one more track.
    Poner16(archivo, static_cast<std::uint16_t>(obra.pistas.size() + 1));
    Poner16(archivo, kTicksPorNegra);

    int fin = 0;
    for (const Pista& p : obra.pistas)
        for (const Nota& n : p.notas) fin = std::max(fin, n.inicio + n.duracion);
    fin += kTicksPorNegra;  // let the last chord ring

    std::vector<Evento> director;
    director.push_back(Texto(0, 0x03, obra.titulo));
    // The time signature stores its denominator as a power of two: 8 gives 3, 2 gives 1, and any
    // other value is written as a quarter (2).
    const std::uint8_t potencia = obra.denominador == 8 ? 3 : obra.denominador == 2 ? 1 : 2;
    director.push_back(
        Meta(0, 0x58, {Byte7(obra.numerador), potencia, static_cast<std::uint8_t>(24), 8}));
    director.push_back(Meta(0, 0x59,
                            {static_cast<std::uint8_t>(static_cast<std::int8_t>(obra.armadura)),
                             static_cast<std::uint8_t>(obra.menor ? 1 : 0)}));
    for (const CambioTempo& t : obra.tempos) {
        // Tempo is stored in microseconds per quarter: 120 per minute gives 500000, written as 07
        // A1 20.
        const auto micro = static_cast<std::uint32_t>(std::lround(60000000.0 / t.negrasPorMinuto));
        director.push_back(Meta(
            t.tick, 0x51,
            {static_cast<std::uint8_t>(micro >> 16), static_cast<std::uint8_t>((micro >> 8) & 0xFF),
             static_cast<std::uint8_t>(micro & 0xFF)}));
    }
    // The marker comes one quarter after the latest note ends.
    director.push_back(Texto(fin, 0x06, "fin"));  // a marker: the music ends here
    PonerPista(archivo, director);

    for (const Pista& p : obra.pistas) {
        std::vector<Evento> eventos;
        const auto canal = static_cast<std::uint8_t>(p.canal & 0x0F);
        eventos.push_back(Texto(0, 0x03, p.nombre));
        // Channel 9 is the General MIDI percussion channel, so it gets no program change.
        if (p.canal != 9)
            eventos.push_back({0, 0, {static_cast<std::uint8_t>(0xC0 | canal), Byte7(p.programa)}});
        eventos.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | canal), 7, Byte7(p.volumen)}});
        eventos.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | canal), 10, Byte7(p.panorama)}});
        eventos.push_back({0, 0, {static_cast<std::uint8_t>(0xB0 | canal), 91, Byte7(p.reverb)}});
        for (const Nota& n : p.notas) {
            eventos.push_back({n.inicio,
                               2,
                               {static_cast<std::uint8_t>(0x90 | canal), Byte7(n.tecla),
                                Byte7(std::max(1, n.fuerza))}});
            eventos.push_back({n.inicio + n.duracion,
                               1,
                               {static_cast<std::uint8_t>(0x80 | canal), Byte7(n.tecla), 64}});
        }
        PonerPista(archivo, eventos);
    }
    return archivo;
}

void EscribirMidi(const std::string& ruta, const Obra& obra) {
    const std::vector<std::uint8_t> b = BytesMidi(obra);
    EscribirArchivo(ruta, b);
}

}  // namespace medios
