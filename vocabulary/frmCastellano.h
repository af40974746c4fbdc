#pragma once

#include <QString>
#include <cstdint>

#include "platform/model/Form.h"
#include "vocabulary/Carga.h"

namespace vocabulario {

// The Spanish word store: each load publishes one word, drawn at random or, while a saved
// game is being resumed, the one at the assigned position.
class frmCastellano : public plataforma::Form {
  public:
    explicit frmCastellano(Carga carga);

    QString Castel;
    std::int16_t Aleator = 0;

  protected:
    void Form_Load() override;

  private:
    Carga carga_;
};

}  // namespace vocabulario
