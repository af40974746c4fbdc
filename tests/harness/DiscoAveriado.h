#pragma once

#include "records/Disco.h"

namespace prueba {

// A disk whose step n from now (an open, write, sync, close, rename or removal) fails as an
// I/O error would, doing the real thing for every other. Put in use while it lives.
class DiscoAveriado : public registros::Disco {
  public:
    explicit DiscoAveriado(int fallarEn = 0) : fallarEn_(fallarEn) { registros::UsarDisco(this); }
    ~DiscoAveriado() override { registros::UsarDisco(nullptr); }
    DiscoAveriado(const DiscoAveriado&) = delete;
    DiscoAveriado& operator=(const DiscoAveriado&) = delete;

  protected:
    bool Paso(int n) override { return n != fallarEn_; }

  private:
    int fallarEn_;
};

}  // namespace prueba
