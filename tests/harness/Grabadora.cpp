/*
 * Records how picture boxes change over time. The constructor takes a first look at each box as a
 * baseline and hooks tras into the clock's trasDisparo, which runs after each timer fires. tras
 * adds a frame for each box whose look changed, and the destructor unhooks it. Frame times count
 * from the clock reading at construction.
 */
#include "tests/harness/Grabadora.h"

#include <gtest/gtest.h>

namespace prueba {

void PrintTo(const Fotograma& f, std::ostream* os) {
    *os << "{" << f.ms << " ms, " << f.caja.toStdString() << ", \"" << f.dibujo.toStdString()
        << "\", (" << f.left << ", " << f.top << "), " << (f.visible ? "shown" : "hidden") << "}";
}

Grabadora::Grabadora(RelojManual& reloj, std::initializer_list<const plataforma::PictureBox*> cajas)
    : reloj_(reloj), inicio_(reloj.monotonicMs()), cajas_(cajas) {
    // The clock holds a single hook, so a second recording would replace the first one's hook.
    EXPECT_FALSE(reloj_.trasDisparo) << "another recording is running";
    // The first look at each box is only a baseline and is not recorded as a frame.
    for (const auto* c : cajas_) últimos_.push_back(mirar(*c));
    reloj_.trasDisparo = [this] { tras(); };
}

Grabadora::~Grabadora() {
    // Clearing the hook keeps the clock from calling into a destroyed recorder.
    reloj_.trasDisparo = nullptr;
}

Fotograma Grabadora::mirar(const plataforma::PictureBox& caja) const {
    return {reloj_.monotonicMs() - inicio_,
            caja.Name,
            caja.Picture->Source,
            caja.Left,
            caja.Top,
            caja.Visible};
}

void Grabadora::tras() {
    for (std::size_t i = 0; i < cajas_.size(); ++i) {
        Fotograma ahora = mirar(*cajas_[i]);
        Fotograma antes = últimos_[i];
        // The time is copied over before comparing, so that elapsed time alone never counts as a
        // change.
        antes.ms = ahora.ms;
        if (ahora == antes) continue;
        últimos_[i] = ahora;
        fotogramas_.push_back(ahora);
    }
}

}  // namespace prueba
