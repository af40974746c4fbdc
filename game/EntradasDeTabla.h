#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/model/Menu.h"

namespace juego {

// What a row of a table puts in a menu: the entry's name, caption and shortcut.
struct Entrada {
    QString nombre;
    QString texto;
    QString atajo;
};

// The entries of a menu, one for each row of a table and in its order, a separator between
// each two (named "mnuSep<n>" from `primerSeparador` on). Entry i is that of row i.
class EntradasDeTabla {
  public:
    template <typename Fila, std::size_t N, typename DeFila>
    EntradasDeTabla(plataforma::MenuItem& menú, const std::array<Fila, N>& tabla,
                    int primerSeparador, DeFila entrada) {
        for (const Fila& fila : tabla) {
            if (!entradas_.empty()) {
                items_.push_back(std::make_unique<plataforma::MenuItem>(
                    menú, QStringLiteral("mnuSep%1").arg(primerSeparador++), QStringLiteral("-")));
            }
            const Entrada e = entrada(fila);
            items_.push_back(
                std::make_unique<plataforma::MenuItem>(menú, e.nombre, e.texto, e.atajo));
            entradas_.push_back(items_.back().get());
        }
    }

    plataforma::MenuItem& operator[](std::size_t i) { return *entradas_.at(i); }
    const plataforma::MenuItem& operator[](std::size_t i) const { return *entradas_.at(i); }
    auto begin() const { return entradas_.begin(); }
    auto end() const { return entradas_.end(); }

  private:
    std::vector<std::unique_ptr<plataforma::MenuItem>> items_;  // the entries and separators
    std::vector<plataforma::MenuItem*> entradas_;
};

}  // namespace juego
