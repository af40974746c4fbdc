#pragma once

#include <QString>
#include <cstdint>

#include "platform/model/Form.h"
#include "vocabulary/Carga.h"

namespace vocabulario {

// The English word store: each load publishes one word with its Spanish gloss.
class frmInglés : public plataforma::Form {
  public:
    explicit frmInglés(Carga carga);

    QString Inglés;
    QString Español;
    std::int16_t Alea = 0;

  protected:
    void Form_Load() override;

  private:
    Carga carga_;
};

}  // namespace vocabulario
