#pragma once

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "platform/model/Controls.h"
#include "tests/harness/RelojManual.h"

namespace prueba {

// What one picture box shows from a moment on.
struct Fotograma {
    std::int64_t ms;  // since the recording began
    QString caja;
    QString dibujo;  // the picture's file name, or the layout art it holds; empty for none
    int left;
    int top;
    bool visible;
    bool operator==(const Fotograma&) const = default;
};

void PrintTo(const Fotograma& f, std::ostream* os);

// Records what the picture boxes show over time: after every timer that fires, each box
// whose picture, position or visibility has changed adds a frame. An animation then reads
// as one table. One recording at a time per clock.
class Grabadora {
  public:
    Grabadora(RelojManual& reloj, std::initializer_list<const plataforma::PictureBox*> cajas);
    Grabadora(const Grabadora&) = delete;
    Grabadora& operator=(const Grabadora&) = delete;
    ~Grabadora();

    const std::vector<Fotograma>& fotogramas() const { return fotogramas_; }

  private:
    Fotograma mirar(const plataforma::PictureBox& caja) const;
    void tras();

    RelojManual& reloj_;
    std::int64_t inicio_;
    std::vector<const plataforma::PictureBox*> cajas_;
    std::vector<Fotograma> últimos_;
    std::vector<Fotograma> fotogramas_;
};

}  // namespace prueba
