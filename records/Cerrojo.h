#pragma once

#include <QString>

namespace registros {

// One copy of the game per data folder: the first copy holds a lock on a file in the folder
// for its whole run; a second copy finds it held and must leave every file alone. The lock
// goes with the process, so a copy that dies leaves none behind.
class Cerrojo {
  public:
    explicit Cerrojo(const QString& carpeta);
    ~Cerrojo();
    Cerrojo(const Cerrojo&) = delete;
    Cerrojo& operator=(const Cerrojo&) = delete;

    // Whether another copy holds the folder. A folder where no lock file can be made (a
    // read-only program folder) is not held: nothing can be written there either.
    bool OtraCopia() const { return otra_; }

  private:
    int fd_ = -1;
    bool otra_ = false;
};

// The lock file, by bare name in the data folder.
inline const QString kCerrojo = QStringLiteral("Tiluk.cerrojo");

}  // namespace registros
