#pragma once

#include <cstdint>
#include <functional>

#include "platform/services/Services.h"

namespace vocabulario {

// What a word store asks of the game at each load: the services it draws with, and whether a
// saved game is being resumed (then the position the game assigned stands).
struct Carga {
    plataforma::Services& servicios;
    std::function<bool()> reanudando;
};

// The position a store's load settles on: the assigned one while a game is being resumed
// (when it is a real position), else a fresh draw from 1 to 4000.
std::int16_t PosiciónDeCarga(const Carga& carga, std::int16_t asignada);

}  // namespace vocabulario
