#pragma once

namespace plataforma {

// Layouts are measured in twips; the screen shows 15 twips a pixel.
inline constexpr int TwipsPorPixel = 15;

}  // namespace plataforma
