/*
 * SortearDe reseeds from the seconds since midnight, then draws. Sacar draws alone.
 */
#include "platform/services/Azar.h"

#include "platform/services/TimeText.h"

namespace plataforma {

void Resembrar(Services& servicios) {
    servicios.random.randomize(SegundosDelDia(servicios.clock.now()));
}

int Sacar(Services& servicios, DrawPurpose para, int n) {
    // For example, r = 0.74 and n = 4 give 2 + 1 = 3.
    return static_cast<int>(servicios.random.next(para) * n) + 1;
}

int SortearDe(Services& servicios, DrawPurpose para, int n) {
    Resembrar(servicios);
    return Sacar(servicios, para, n);
}

}  // namespace plataforma
