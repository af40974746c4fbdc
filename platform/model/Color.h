/*
 * Named colours in 0xRRGGBB; GrisBoton and Negro are the default back and fore colours of every
 * Control.
 */
#pragma once

#include <cstdint>

namespace plataforma {

// Colours as 0xRRGGBB.
using Color = std::uint32_t;

namespace colores {
inline constexpr Color Blanco = 0xFFFFFF;
inline constexpr Color Negro = 0x000000;
inline constexpr Color Rojo = 0xFF0000;
inline constexpr Color Azul = 0x0000FF;
inline constexpr Color Marino = 0x000080;
inline constexpr Color Amarillo = 0xFFFF00;
inline constexpr Color AmarilloOscuro = 0xC0C000;
inline constexpr Color GrisBoton = 0xD4D0C8;
}  // namespace colores

}  // namespace plataforma
