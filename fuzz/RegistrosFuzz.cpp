// Feeds arbitrary bytes to every reader of the data files: the count form, the three record
// layouts field by field, the resume check, and the record and count files on disk as the
// resume dialog reads them. A reader must never crash, and what the check lets through must
// fit the game's 16-bit figures. Then the input lays a record file and its count on disk and
// runs one writer on them (save, resume's removal, ranking, reset, last games, write test):
// afterwards no leftover is in the folder, every live record is there exactly once in its
// place, and the file holds only the live records.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/model/Ansi.h"
#include "records/ArchivoRegistros.h"
#include "records/Archivos.h"
#include "records/Cambio.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/ListaContada.h"
#include "records/Listas.h"
#include "records/Modos.h"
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

void Poner(const QString& nombre, const QByteArray& bytes) {
    QFile f(nombre);
    Exigir(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Exigir(f.write(bytes) == bytes.size());
}

QByteArray Leer(const QString& nombre) {
    QFile f(nombre);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The live records of a list, each its record's bytes without the filler.
QList<QByteArray> Vivos(const Lista& l) {
    const std::optional<ListaLeída> leída = LeerLista(l);
    Exigir(leída.has_value());
    QList<QByteArray> vivos;
    for (int i = 0; i < leída->vivos; ++i) vivos << leída->bytes.mid(i * l.ranura, l.largo);
    return vivos;
}

template <class R>
R Registro(const QByteArray& bytes) {
    R r;
    std::memcpy(static_cast<void*>(&r), bytes.leftJustified(sizeof(R), ' ').constData(), sizeof(R));
    return r;
}

template <class R>
QByteArray BytesDe(const R& r) {
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof(R));
}

// The file holds its live records and nothing more, and no change left anything behind.
void Recortado(const Lista& l) {
    Exigir(Leer(l.archivo).size() == static_cast<qsizetype>(Vivos(l).size()) * l.ranura);
    Exigir(QDir().entryList({QStringLiteral("*.nuevo"), kMarca}).isEmpty());
}

// Input: the writer (first byte), an argument (second byte), the count file up to a '|', the
// record file after it.
void Escritor(const QByteArray& bytes) {
    if (bytes.size() < 2) return;
    const auto operación = static_cast<unsigned char>(bytes[0]) % 6;
    const auto argumento = static_cast<unsigned char>(bytes[1]);
    const QByteArray resto = bytes.mid(2);
    const qsizetype corte = resto.indexOf('|');
    const QByteArray cuenta = corte < 0 ? resto : resto.left(corte);
    const QByteArray registros = corte < 0 ? QByteArray() : resto.mid(corte + 1);
    for (const QString& nombre : QDir().entryList(QDir::Files)) QFile::remove(nombre);
    const ArchivosDeModo& cuadro = *ArchivosDelModo(1);
    const Lista l = operación <= 1   ? ListaGuardadas()
                    : operación == 4 ? ListaÚltimas()
                                     : ListaCuadro(cuadro);
    Poner(l.contador, cuenta);
    Poner(l.archivo, registros);
    const QList<QByteArray> antes = Vivos(l);
    const auto c = static_cast<std::int16_t>(antes.size());
    Exigir(c <= l.tope);
    switch (operación) {
        case 0: {
            std::int16_t último = 0;
            const auto r = Registro<RegGuardada>(registros.right(64));
            Exigir(AñadirGuardada(r, último) && último == c + 1);
            Exigir(Vivos(l) == antes + QList<QByteArray>{BytesDe(r)});
            break;
        }
        case 1: {
            const auto s = static_cast<std::int16_t>(c == 0 ? 1 : 1 + argumento % c);
            const bool hecho = QuitarGuardada(s, c);
            Exigir(hecho == (c > 0));
            if (!hecho) {
                Exigir(Leer(l.archivo) == registros && Vivos(l) == antes);
                return;
            }
            QList<QByteArray> después = antes;
            después.removeAt(s - 1);
            Exigir(Vivos(l) == después);
            break;
        }
        case 2: {
            RegCuadro R, lugar = Registro<RegCuadro>(registros.right(41));
            PonerNúmero(lugar.puntos, argumento * 2);
            std::int16_t N = -1, Posición = -1, puntosCua = 0;
            Exigir(ClasificarEnCuadro(cuadro, R, lugar, N, Posición, puntosCua));
            // Below the last place with as many tiluks or more; a full board may keep it out.
            qsizetype lugarNuevo = antes.size();
            while (lugarNuevo > 0 &&
                   NúmeroDeCampo(QByteArrayView(antes[lugarNuevo - 1]).first(4)) < argumento * 2)
                --lugarNuevo;
            QList<QByteArray> después = antes;
            if (lugarNuevo < l.tope) {
                después.insert(lugarNuevo, BytesDe(lugar));
                if (después.size() > l.tope) después.removeLast();
                Exigir(Posición == lugarNuevo);
                Exigir(N == después.size());
                Exigir(Vivos(l) == después);
                break;
            }
            Exigir(Leer(l.archivo) == registros && Vivos(l) == antes);
            return;
        }
        case 3: {
            RegCuadro R;
            Exigir(RestablecerCuadro(cuadro, R));
            Exigir(Vivos(l).isEmpty() && LeerContador(l.contador) == 0);
            const QByteArray todo = Leer(l.archivo);
            // Slots 11 and 12 stay as they were; nothing past them is read or kept.
            Exigir(todo.left(420) == QByteArray(420, ' ') &&
                   todo.mid(420) == registros.mid(420, 2 * 42));
            Exigir(QDir().entryList({QStringLiteral("*.nuevo"), kMarca}).isEmpty());
            return;
        }
        case 4: {
            RegÚltima búfer;
            const auto nueva = Registro<RegÚltima>(registros.right(53));
            std::int16_t UltPart = 0;
            Exigir(AñadirÚltimaArriba(búfer, nueva, UltPart));
            const QList<QByteArray> después =
                (QList<QByteArray>{BytesDe(nueva)} + antes).first(std::min<qsizetype>(c + 1, 10));
            Exigir(UltPart == después.size() && Vivos(l) == después);
            break;
        }
        default: {
            const QByteArray tablero = Leer(cuadro.tablero);
            const auto r = Registro<RegCuadro>(registros.right(41));
            Exigir(EscribirRanura(cuadro.tablero, 12, r));
            const QByteArray todo = Leer(cuadro.tablero);
            Exigir(todo.mid(11 * 42, 42) == BytesDe(r) + ' ');
            // The records before slot 12 keep their fields; nothing past it is read or kept.
            const auto enteros =
                std::min<std::int64_t>(RegistrosEnTamaño(tablero.size(), 42, 41), 11);
            for (qsizetype i = 0; i < enteros; ++i)
                Exigir(todo.mid(i * 42, 41) == tablero.mid(i * 42, 41));
            Exigir(todo.size() == 12 * 42);
            Exigir(Vivos(l) == antes);
            return;
        }
    }
    Recortado(l);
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
    Escritor(bytes);
    return 0;
}
