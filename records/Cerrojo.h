#pragma once

#include <QString>

namespace registros {

// One copy of the game per data folder: the first copy holds a lock on a file in the folder
// for its whole run; a second copy finds it held and must leave every file alone. The lock
// belongs to the process alone: a child it forks never holds it, and a copy that dies leaves
// none behind.
class Cerrojo {
  public:
    enum class Estado {
        Tomado,        // this copy holds the folder
        OtraCopia,     // another copy holds it
        Imposible,     // no lock can be taken there: the game cannot know it is alone
        SinEscritura,  // nothing can be written there, by this copy or any other
    };

    explicit Cerrojo(const QString& carpeta);
    ~Cerrojo();
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;

    Estado estado() const { return estado_; }
    // Whether this copy may work in the folder: it holds it, or nobody can write there.
    bool Solo() const { return estado_ == Estado::Tomado || estado_ == Estado::SinEscritura; }

  private:
    int fd_ = -1;
    Estado estado_ = Estado::Imposible;
};

// The lock file, by bare name in the data folder. Anything else found under that name (a
// link, a folder, a file the player cannot open) is replaced with a plain file: the folder
// is the player's.
inline const QString kCerrojo = QStringLiteral("Tiluk.cerrojo");

}  // namespace registros
