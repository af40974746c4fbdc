/*
 * Reads files from the game folder and checks them as WAV, Standard MIDI and image data, reporting
 * malformed structure as gtest failures instead of throwing. The Le/Be helpers decode little- and
 * big-endian integers at a byte offset: LeerWav uses the little-endian ones for RIFF and LeerMidi
 * the big-endian ones. LeerMidi collects notes, tempo changes and track counts, and Midi::Segundos
 * turns them into a playing time.
 */
#include "tests/media/LectorMedios.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

namespace lector {

std::string RutaEnElJuego(const std::string& nombre) {
    return std::string(TILUK_GAME_DIR) + "/" + nombre;
}

// A missing file leaves the stream failed, so the range is empty and an empty vector comes back;
// the readers then report it as malformed.
std::vector<std::uint8_t> Leer(const std::string& nombre) {
    std::ifstream f(RutaEnElJuego(nombre), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// No bounds check: callers keep en+3 inside b. The top byte is widened to uint32 before the 24-bit
// shift, so a byte of 0x80 or more cannot land in the sign bit of an int.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t en) {
    return b[en] | b[en + 1] << 8 | b[en + 2] << 16 | static_cast<std::uint32_t>(b[en + 3]) << 24;
}
std::uint16_t Le16(const std::vector<std::uint8_t>& b, std::size_t en) {
    return static_cast<std::uint16_t>(b[en] | b[en + 1] << 8);
}
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t en) {
    return static_cast<std::uint32_t>(b[en]) << 24 | b[en + 1] << 16 | b[en + 2] << 8 | b[en + 3];
}
std::uint16_t Be16(const std::vector<std::uint8_t>& b, std::size_t en) {
    return static_cast<std::uint16_t>(b[en] << 8 | b[en + 1]);
}

// A pixel counts when its red, green, blue and alpha distances from the top-left pixel sum past
// 40; one differing by 15 in each of red, green and blue sums 45 and counts.
double ZonaPintada(const QImage& imagen) {
    const QColor fondo = imagen.pixelColor(0, 0);
    long pintados = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QColor c = imagen.pixelColor(x, y);
            if (std::abs(c.red() - fondo.red()) + std::abs(c.green() - fondo.green()) +
                    std::abs(c.blue() - fondo.blue()) + std::abs(c.alpha() - fondo.alpha()) >
                40)
                ++pintados;
        }
    return static_cast<double>(pintados) / (imagen.width() * imagen.height());
}

int Colores(const QImage& imagen) {
    QSet<QRgb> vistos;
    // The cap is tested once per row, so the set can pass 5000 inside a row; the min below clamps
    // the result.
    for (int y = 0; y < imagen.height() && vistos.size() < 5000; ++y)
        for (int x = 0; x < imagen.width(); ++x) vistos.insert(imagen.pixel(x, y));
    return static_cast<int>(std::min<qsizetype>(vistos.size(), 5000));
}

// Only the last "fmt " chunk is kept, and data is always read as 16-bit little-endian samples,
// whatever the bits field says; a trailing odd byte is ignored.
Wav LeerWav(const std::vector<std::uint8_t>& b) {
    Wav w;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        ADD_FAILURE() << "not a RIFF WAVE file";
        return w;
    }
    EXPECT_EQ(Le32(b, 4), b.size() - 8) << "RIFF size";
    std::size_t en = 12;
    bool datos = false;
    while (en + 8 <= b.size()) {
        const std::string id(b.begin() + static_cast<long>(en),
                             b.begin() + static_cast<long>(en) + 4);
        const std::uint32_t largo = Le32(b, en + 4);
        if (en + 8 + largo > b.size()) {
            ADD_FAILURE() << "chunk " << id << " runs past the end";
            return w;
        }
        if (id == "fmt ") {
            w.formato = Le16(b, en + 8);
            w.canales = Le16(b, en + 10);
            w.muestrasPorSegundo = static_cast<int>(Le32(b, en + 12));
            w.bits = Le16(b, en + 22);
        } else if (id == "data") {
            datos = true;
            for (std::size_t i = 0; i + 1 < largo; i += 2)
                w.muestras.push_back(static_cast<std::int16_t>(Le16(b, en + 8 + i)));
        }
        // Chunks are padded to even length: a 7-byte chunk advances 8+7+1=16 bytes.
        en += 8 + largo + (largo & 1);
    }
    EXPECT_TRUE(datos) << "no data chunk";
    return w;
}

namespace {

// Reads a MIDI variable-length number of up to four bytes, seven bits each, where a set high bit
// means more follow, and moves en past it: 0x81 0x00 gives 128 and advances 2.
std::uint32_t Variable(const std::vector<std::uint8_t>& b, std::size_t& en) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4 && en < b.size(); ++i) {
        const std::uint8_t c = b[en++];
        v = v << 7 | (c & 0x7F);
        if (!(c & 0x80)) break;
    }
    return v;
}

}  // namespace

// Each MTrk has its own running status, tick count and open notes; delta times add up into
// absolute ticks. A note-on with velocity above zero opens (channel, key), and a note-off or
// zero-velocity note-on closes it into notas. A repeated note-on overwrites the start, and notes
// never closed are dropped.
Midi LeerMidi(const std::vector<std::uint8_t>& b) {
    Midi m;
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || Be32(b, 4) != 6) {
        ADD_FAILURE() << "no MThd header";
        return m;
    }
    m.formato = Be16(b, 8);
    m.pistasDeclaradas = Be16(b, 10);
    m.division = Be16(b, 12);
    std::size_t en = 14;
    while (en + 8 <= b.size()) {
        if (std::string(b.begin() + static_cast<long>(en), b.begin() + static_cast<long>(en) + 4) !=
            "MTrk") {
            ADD_FAILURE() << "expected MTrk at byte " << en;
            return m;
        }
        const std::size_t fin = en + 8 + Be32(b, en + 4);
        if (fin > b.size()) {
            ADD_FAILURE() << "track runs past the end";
            return m;
        }
        ++m.pistasLeidas;
        std::size_t p = en + 8;
        int tick = 0;
        std::uint8_t estado = 0;
        bool cerrada = false;
        std::map<std::pair<int, int>, int> sonando;
        while (p < fin) {
            tick += static_cast<int>(Variable(b, p));
            // Meta events: a three-byte tempo (0x51) is stored at its tick, and end-of-track
            // (0x2F) marks the track closed.
            if (b[p] == 0xFF) {
                const std::uint8_t tipo = b[p + 1];
                p += 2;
                const std::uint32_t largo = Variable(b, p);
                if (tipo == 0x51 && largo == 3)
                    m.tempos.emplace_back(tick, b[p] << 16 | b[p + 1] << 8 | b[p + 2]);
                if (tipo == 0x2F) cerrada = true;
                p += largo;
                continue;
            }
            if (b[p] == 0xF0 || b[p] == 0xF7) {
                ++p;
                p += Variable(b, p);
                continue;
            }
            // A data byte with its high bit clear reuses the previous status byte.
            if (b[p] & 0x80) estado = b[p++];
            const int tipo = estado & 0xF0, canal = estado & 0x0F;
            // Program change and channel pressure take one data byte; every other channel message
            // is skipped as two.
            if (tipo == 0xC0 || tipo == 0xD0) {
                p += 1;
            } else if (tipo == 0x90 && b[p + 1] > 0) {
                sonando[{canal, b[p]}] = tick;
                p += 2;
            } else if (tipo == 0x80 || tipo == 0x90) {
                const auto s = sonando.find({canal, b[p]});
                if (s != sonando.end()) {
                    m.notas.push_back({s->second, tick, canal, b[p]});
                    sonando.erase(s);
                }
                p += 2;
            } else {
                p += 2;
            }
        }
        // One track without end-of-track makes the flag false for the whole file.
        m.finDePistaEnTodas = m.finDePistaEnTodas && cerrada;
        en = fin;
    }
    return m;
}

// Adds, for each tempo segment up to the last note end, ticks / division * microseconds per
// crotchet. With no tempo at tick 0, 500000 is assumed from 0. Division 480, that default tempo
// and a last note ending at 960 give 960/480*0.5 = 1 second.
double Midi::Segundos() const {
    int ultimo = 0;
    for (const NotaMidi& n : notas) ultimo = std::max(ultimo, n.fin);
    auto t = tempos;
    if (t.empty() || t.front().first != 0) t.insert(t.begin(), {0, 500000});
    double s = 0;
    for (std::size_t i = 0; i < t.size() && t[i].first < ultimo; ++i) {
        const int hasta = i + 1 < t.size() ? std::min(ultimo, t[i + 1].first) : ultimo;
        s += (hasta - t[i].first) / static_cast<double>(division) * t[i].second / 1e6;
    }
    return s;
}

}  // namespace lector
