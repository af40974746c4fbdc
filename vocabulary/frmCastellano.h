#pragma once

#include <QString>
#include <cstdint>

#include "platform/model/Form.h"

class Programa;

namespace vocabulario {

// The Spanish word store: each load publishes one word, drawn at random or, while a saved
// game is being resumed, the one at the assigned position.
class frmCastellano : public plataforma::Form {
  public:
    explicit frmCastellano(Programa& programa);

    QString Castel;
    std::int16_t Aleator = 0;

  protected:
    void Form_Load() override;

  private:
    Programa& p_;
};

// The position a store's load settles on: the assigned one while a game is being resumed
// (when it is a real position), else a fresh draw from 1 to 4000.
std::int16_t PosiciónDeCarga(Programa& programa, std::int16_t asignada);

}  // namespace vocabulario
