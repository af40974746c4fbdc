#pragma once

#include <initializer_list>
#include <vector>

#include "records/Disco.h"

namespace prueba {

// A disk whose step n from now (an open, write, sync, close, rename or removal), or each of
// steps n, m..., fails as an I/O error would, doing the real thing for every other. Put in
// use while it lives.
class DiscoAveriado : public registros::Disco {
  public:
    explicit DiscoAveriado(int fallarEn = 0) : DiscoAveriado({fallarEn}) {}
    explicit DiscoAveriado(std::initializer_list<int> fallarEn) : fallarEn_(fallarEn) {
        registros::UsarDisco(this);
    }
    ~DiscoAveriado() override { registros::UsarDisco(nullptr); }
    DiscoAveriado(const DiscoAveriado&) = delete;
    DiscoAveriado& operator=(const DiscoAveriado&) = delete;

  protected:
    bool Paso(int n) override {
        for (int f : fallarEn_)
            if (n == f) return false;
        return true;
    }

  private:
    std::vector<int> fallarEn_;
};

}  // namespace prueba
