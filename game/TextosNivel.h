#pragma once

#include <array>
#include <span>

// The level screen's texts, by mode and level: Tiluk's line in the oval and the paragraph
// that explains the level.

namespace juego {

struct TextosNivel {
    const char16_t* frase;
    const char16_t* párrafo;
};

namespace nivel {
extern const std::array<TextosNivel, 6> kCasteInglés;
extern const std::array<TextosNivel, 6> kInglésCaste;
extern const std::array<TextosNivel, 3> kCastellano;
extern const std::array<TextosNivel, 3> kInglés;
extern const std::array<TextosNivel, 3> kCasteInglésAlter;
// The texts of the mode numbered `modo`, one a level, in the order of the mode table; none
// outside 1-5.
std::span<const TextosNivel> DelModo(int modo);
}  // namespace nivel

}  // namespace juego
