#pragma once

#include <array>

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
}  // namespace nivel

}  // namespace juego
