// Feeds arbitrary bytes to every reader of the data files: the count form, the three record
// layouts field by field, the resume check, and the record and count files on disk as the
// resume dialog reads them. A reader must never crash, and what the check lets through must
// fit the game's 16-bit figures.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/model/Ansi.h"
#include "records/ArchivoRegistros.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/Reanudable.h"

namespace {

using namespace registros;

void Exigir(bool cierto) {
    if (!cierto) std::abort();
}

template <std::size_t N>
void Campo(const std::array<char, N>& campo) {
    const std::int32_t n = Número(campo);
    Exigir(n >= -100'000'000 && n <= 100'000'000);
    const QString texto = Texto(campo);
    Exigir(texto.size() == static_cast<qsizetype>(N));
    // A text field written back gives its bytes again, but for the five codes the code page
    // leaves unused.
    const QByteArray otra = CampoTexto(texto, static_cast<int>(N));
    for (std::size_t i = 0; i < N; ++i) {
        const auto b = static_cast<unsigned char>(campo[i]);
        const bool sinUso = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        Exigir(sinUso ? otra[static_cast<qsizetype>(i)] == '?'
                      : otra[static_cast<qsizetype>(i)] == campo[i]);
    }
    SinBlancos(texto);
}

void Guardada(const RegGuardada& r) {
    Campo(r.NúmPalabra), Campo(r.Modo), Campo(r.Alter), Campo(r.Tiempo), Campo(r.puntos);
    Campo(r.plenos), Campo(r.comodines), Campo(r.Nombre), Campo(r.Fecha);
    Campo(r.Contraseña), Campo(r.Aleator), Campo(r.Alea);
    if (!PartidaJugable(r)) return;
    // What is let through goes into 16-bit figures unchanged.
    const PartidaLeída g = LeerNúmeros(r);
    for (std::int32_t v :
         {g.NúmPalabra, g.Modo, g.Alter, g.Tiempo, g.puntos, g.plenos, g.comodines}) {
        Exigir(v >= 0 && v <= 450);
    }
    Exigir(NombreDeModo(g.Modo).has_value() && TextoDeTiempo(g.Tiempo).has_value());
    Exigir(g.plenos < g.NúmPalabra && g.comodines <= 10);
    const std::int16_t aleator = PosiciónGuardada(g.Aleator);
    const std::int16_t alea = PosiciónGuardada(g.Alea);
    Exigir(aleator >= 0 && aleator <= 4000 && alea >= 0 && alea <= 4000);
    Exigir(aleator >= 1 || alea >= 1);
    // Saved again, the wildcards come back as they were.
    Exigir(NúmeroDeCampo(CampoComodines(g.comodines)) == g.comodines);
}

template <class R, class F>
void Registros(const std::uint8_t* datos, std::size_t tamaño, F leer) {
    for (std::size_t i = 0; i + sizeof(R) <= tamaño; i += R::Ranura) {
        R r;
        std::memcpy(static_cast<void*>(&r), datos + i, sizeof(R));
        leer(r);
    }
}

QTemporaryDir& Carpeta() {
    static QTemporaryDir carpeta;
    return carpeta;
}

void EnDisco(const QByteArray& bytes) {
    // The first bytes up to a '|' are the count file, the rest the saved games' file.
    const qsizetype corte = bytes.indexOf('|');
    const QByteArray cuenta = corte < 0 ? bytes : bytes.left(corte);
    const QByteArray guardadas = corte < 0 ? QByteArray() : bytes.mid(corte + 1);
    {
        QFile f(kUltimo);
        Exigir(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cuenta);
        QFile g(kGuardar);
        Exigir(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(guardadas);
    }
    const std::optional<std::int16_t> c = LeerCuentaViva<RegGuardada>(kUltimo, kGuardar);
    if (!c) return;
    Exigir(*c >= 0 && *c <= guardadas.size() / 64);
    ArchivoRegistros<RegGuardada> archivo(kGuardar);
    Exigir(archivo.Abrir());
    RegGuardada b;
    for (int i = 1; i <= *c; ++i) {
        Exigir(archivo.Leer(i, b));  // every record the count lets through is there
        Guardada(b);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamaño) {
    static const bool listo = [] { return QDir::setCurrent(Carpeta().path()); }();
    Exigir(listo);
    const QByteArray bytes(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(tamaño));

    if (const auto n = ContadorDeBytes(bytes)) {
        // A count that reads back is read again the same from its written form.
        Exigir(ContadorDeBytes(FormaContador(*n)) == n);
    }
    NúmeroDeCampo(bytes);
    plataforma::DeAnsi(bytes);
    Registros<RegGuardada>(datos, tamaño, Guardada);
    Registros<RegCuadro>(datos, tamaño, [](const RegCuadro& r) {
        Campo(r.puntos), Campo(r.Nombre), Campo(r.plenos), Campo(r.Tiempo), Campo(r.Fecha);
    });
    Registros<RegÚltima>(datos, tamaño, [](const RegÚltima& r) {
        Campo(r.Palabra), Campo(r.Nombre), Campo(r.puntos), Campo(r.plenos), Campo(r.Modo);
        Campo(r.Tiempo), Campo(r.Fecha);
        NombreDeModo(Número(r.Modo));
    });
    EnDisco(bytes);
    return 0;
}
