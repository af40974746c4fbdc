#pragma once

#include <QKeyEvent>
#include <cstdint>

namespace plataforma {

// Key presses as the model hears them.

// The Windows-1252 code a key press types: Enter 13, Esc 27, Backspace 8, Ctrl+A to Ctrl+Z
// 1 to 26, else the code of the typed character. -1 when the key types nothing the code
// page holds (arrows, function keys, Shift, Alt combinations).
int AnsiKeyCode(const QKeyEvent& e);

// The Windows virtual-key code of a key that types no character (arrows 37-40, F1-F12
// 112-123, Shift 16...), or -1 when it has none.
int VirtualKeyCode(int qtKey);

// The shift argument of KeyDown: 1 Shift, 2 Ctrl, 4 Alt.
std::int16_t ShiftMask(Qt::KeyboardModifiers modifiers);

}  // namespace plataforma
