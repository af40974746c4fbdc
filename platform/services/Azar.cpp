#include "platform/services/Azar.h"

#include "platform/services/TimeText.h"

namespace plataforma {

int SortearDe(Services& servicios, int n) {
    servicios.random.randomize(SegundosDelDia(servicios.clock.now()));
    return static_cast<int>(servicios.random.next() * n) + 1;
}

}  // namespace plataforma
