#include "tests/harness/Banco.h"

#include <QFile>

#include "records/Contadores.h"

namespace prueba {

void Banco::SetUp() {
    ASSERT_TRUE(carpeta.isValid());
    anterior_ = QDir::currentPath();
    QDir::setCurrent(carpeta.path());
    p = std::make_unique<Programa>(s.servicios);
}

void Banco::TearDown() {
    p.reset();
    QDir::setCurrent(anterior_);
}

void Banco::escribir(const QString& nombre, const QByteArray& bytes) {
    QFile f(nombre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

QByteArray Banco::leer(const QString& nombre) const {
    QFile f(nombre);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Banco::existe(const QString& nombre) const {
    return QFile::exists(nombre);
}

void Banco::instalar() {
    for (const char* n : {"Ultimo.dat", "UltCeI.dat", "UltIyC.dat", "UltCas.dat", "UltIng.dat",
                          "UltCoI.dat", "UltPart.dat"}) {
        escribir(QString::fromLatin1(n), registros::FormaContador(0));
    }
}

void Banco::iniciar() {
    p->Iniciar();
}

void Banco::reiniciar() {
    p.reset();
    s.reiniciar();
    p = std::make_unique<Programa>(s.servicios);
    iniciar();
}

}  // namespace prueba
