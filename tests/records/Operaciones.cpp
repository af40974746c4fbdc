/*
 * Builds the catalogue of changes that the fault tests run. Each Operación has a name, preparar to
 * write its starting files, hacer for the change under test, and siguiente for a later change run
 * from a result. Fotografiar and Restaurar capture and rebuild the current folder as a map from
 * file name to bytes. Recorrer installs a counting Disco through UsarDisco, runs hacer once to
 * learn its step count and its before and after pictures, and then puts the folder back as it was
 * before.
 */
#include "tests/records/Operaciones.h"

#include <QDir>
#include <QFile>
#include <cctype>

#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/Disco.h"
#include "records/ListaContada.h"
#include "records/Listas.h"

namespace prueba {

using namespace registros;

namespace {

template <class R>
QByteArray Ranura(const R& r) {
    // Record bytes followed by blank padding up to the slot width.
    return QByteArray(reinterpret_cast<const char*>(&r), sizeof(R)) +
           QByteArray(R::Ranura - static_cast<int>(sizeof(R)), ' ');
}

// Fills the word, name and password fields; the rest keep their defaults.
RegGuardada Guardada(const char* nombre) {
    RegGuardada r;
    PonerNúmero(r.NúmPalabra, 5);
    PonerTexto(r.Nombre, QString::fromLatin1(nombre));
    PonerTexto(r.Contraseña, QStringLiteral("clave"));
    return r;
}

RegCuadro Lugar(int puntos, const QString& nombre = QStringLiteral("Ana")) {
    RegCuadro r;
    PonerNúmero(r.puntos, puntos);
    PonerTexto(r.Nombre, nombre);
    PonerTexto(r.Tiempo, QStringLiteral("Indefinido"));
    return r;
}

RegÚltima Última(int palabra) {
    RegÚltima r;
    PonerNúmero(r.Palabra, palabra);
    PonerTexto(r.Nombre, QStringLiteral("Ana"));
    return r;
}

// Unlike the fixture's escribir, this silently skips a file it cannot open.
void Poner(const QString& nombre, const QByteArray& bytes) {
    QFile f(nombre);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

// Writes n saved games with alternating names, plus a count that matches them.
void Guardadas(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += Ranura(Guardada(i % 2 == 0 ? "Ana" : "Bea"));
    Poner(kGuardar, b);
    Poner(kUltimo, FormaContador(static_cast<std::int16_t>(n)));
}

// Names the places Jugador 1, Jugador 2 and so on, in the order of their points.
void Tablero(const ArchivosDeModo& a, std::initializer_list<int> puntos) {
    QByteArray b;
    int i = 0;
    for (int p : puntos) b += Ranura(Lugar(p, QStringLiteral("Jugador %1").arg(++i)));
    // An empty board writes no board file, only a count of 0.
    if (puntos.size() != 0) Poner(a.tablero, b);
    Poner(a.contador, FormaContador(static_cast<std::int16_t>(puntos.size())));
}

void Últimas(int n) {
    QByteArray b;
    // Words 20, 19 and so on, newest first.
    for (int i = 0; i < n; ++i) b += Ranura(Última(20 - i));
    if (n != 0) Poner(kPart, b);
    Poner(kUltPart, FormaContador(static_cast<std::int16_t>(n)));
}

// Mode 3 by default, the board that the catalogue's cas entries prepare.
bool Clasificar(int puntos, int modo = 3) {
    RegCuadro R;
    std::int16_t N = 0, Posición = 0, puntosCua = 0;
    return ClasificarEnCuadro(*ArchivosDelModo(modo), R, Lugar(puntos, QStringLiteral("Nuevo")), N,
                              Posición, puntosCua);
}

bool AñadirÚltima() {
    RegÚltima búfer;
    std::int16_t UltPart = 0;
    return AñadirÚltimaArriba(búfer, Última(6), UltPart);
}

// The resume screen lists the saved games, and the first one listed is resumed.
bool ReanudarPrimera() {
    // Removes the first game, using the count read from the list as the resume screen would. It
    // fails when no count can be read.
    const std::optional<std::int16_t> listadas = LeerCuentaViva(ListaGuardadas());
    return listadas && QuitarGuardada(1, *listadas);
}

}  // namespace

const std::vector<Operación>& Operaciones() {
    const ArchivosDeModo& cas = *ArchivosDelModo(3);
    // Static, so the catalogue is built once and every call returns the same vector. That keeps
    // the indices from Range valid as parameters.
    static const std::vector<Operación> kOperaciones = {
        {"save", [] { Guardadas(3); },
         [] {
             std::int16_t último = 0;
             return AñadirGuardada(Guardada("Carlos"), último);
         },
         ReanudarPrimera},
        {"resume first", [] { Guardadas(3); }, [] { return QuitarGuardada(1, 3); },
         ReanudarPrimera},
        {"resume middle", [] { Guardadas(3); }, [] { return QuitarGuardada(2, 3); },
         ReanudarPrimera},
        {"resume last", [] { Guardadas(3); }, [] { return QuitarGuardada(3, 3); }, ReanudarPrimera},
        {"ranking into an empty board", [&cas] { Tablero(cas, {}); },
         [] { return Clasificar(200); }, [] { return Clasificar(210); }},
        {"ranking into a middle board",
         [&cas] {
             Tablero(cas, {300, 250, 150, 100});
         },
         [] { return Clasificar(200); }, [] { return Clasificar(210); }},
        {"ranking into a full board",
         [&cas] {
             // A full board of ten places.
             Tablero(cas, {300, 280, 260, 240, 220, 200, 180, 160, 140, 120});
         },
         [] { return Clasificar(190); }, [] { return Clasificar(210); }},
        {"board reset",
         [&cas] {
             Tablero(cas, {300, 280, 260, 240, 220, 200, 180, 160, 140, 120});
         },
         [&cas] {
             RegCuadro R;
             return RestablecerCuadro(cas, R);
         },
         [] { return Clasificar(210); }},
        {"last games, empty list", [] { Últimas(0); }, AñadirÚltima, AñadirÚltima},
        {"last games, full list", [] { Últimas(10); }, AñadirÚltima, AñadirÚltima},
        {"write test at word 8",
         [] {
             Tablero(*ArchivosDelModo(2), {300, 200});
         },
         [] { return EscribirRanura(QStringLiteral("IyC.rnd"), 12, Lugar(5)); },
         [] { return Clasificar(250, 2); }},
        {"probe at the splash", [] {}, [] { return EscribirContador(kVel, 0); },
         [] { return EscribirContador(kVel, 0); }},
    };
    return kOperaciones;
}

std::string NombreDeOperación(const ::testing::TestParamInfo<std::size_t>& info) {
    std::string nombre = Operaciones()[info.param].nombre;
    for (char& c : nombre) {
        // Parameter names for gtest may hold only letters, digits and underscores, so "resume
        // first" becomes "resume_first".
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return nombre;
}

Foto Fotografiar() {
    Foto foto;
    const QDir aquí;
    for (const QString& nombre :
         aquí.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        QFile f(nombre);
        // An unreadable file is recorded as "?".
        foto[nombre] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("?");
    }
    return foto;
}

void Restaurar(const Foto& foto) {
    const QDir aquí;
    for (const QString& nombre :
         aquí.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        QFile::remove(nombre);
    for (const auto& [nombre, bytes] : foto) Poner(nombre, bytes);
}

Recorrido Recorrer(const Operación& op) {
    Recorrido r;
    // Starts from an empty folder, so preparar alone decides the before state.
    Restaurar({});
    op.preparar();
    r.antes = Fotografiar();
    Disco contador;
    UsarDisco(&contador);
    const bool hecho = op.hacer();
    // Removed before the after picture, so reading the files is not counted as steps.
    UsarDisco(nullptr);
    // A hacer that fails with no faults gives -1 steps; DosFallosTest then stops at its pasos > 0
    // check.
    r.pasos = hecho ? contador.pasos : -1;
    r.después = Fotografiar();
    // Leaves the folder in the before state for the test that asked.
    Restaurar(r.antes);
    return r;
}

Foto TrasSiguiente(const Operación& op, const Foto& desde) {
    Restaurar(desde);
    // Runs the later change on top of a given picture, and expects it to succeed.
    EXPECT_TRUE(op.siguiente());
    return Fotografiar();
}

}  // namespace prueba
