#pragma once

#include <QString>
#include <cstdint>

#include "platform/model/Form.h"

class Programa;

namespace vocabulario {

// The English word store: each load publishes one word with its Spanish gloss.
class frmInglés : public plataforma::Form {
  public:
    explicit frmInglés(Programa& programa);

    QString Inglés;
    QString Español;
    std::int16_t Alea = 0;

  protected:
    void Form_Load() override;

  private:
    Programa& p_;
};

}  // namespace vocabulario
