#pragma once

#include <gtest/gtest.h>
#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace prueba {

// Each operation that changes the player's files, with the files it starts from, laid in the
// current folder, and a later change of the same files that the game builds from what they
// hold, as the next save, resume, ranking or last game of the run does.
struct Operación {
    const char* nombre;
    std::function<void()> preparar;
    std::function<bool()> hacer;
    std::function<bool()> siguiente;
};
const std::vector<Operación>& Operaciones();
// The operation's name as a test's name: letters, digits and underscores.
std::string NombreDeOperación(const ::testing::TestParamInfo<std::size_t>& info);

// Every file of the current folder with its bytes.
using Foto = std::map<QString, QByteArray>;
Foto Fotografiar();
// Empties the current folder and lays the files of a picture back.
void Restaurar(const Foto& foto);

// What the operation leaves when it runs whole, and the steps it takes.
struct Recorrido {
    Foto antes;
    Foto después;
    int pasos = 0;
};
Recorrido Recorrer(const Operación& op);
// What the operation's next change leaves when it runs whole from these files.
Foto TrasSiguiente(const Operación& op, const Foto& desde);

}  // namespace prueba
