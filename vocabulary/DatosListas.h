#pragma once

namespace vocabulario::datos {

// The contents of spanish.txt, english.txt and glosses.txt, one entry a line (built in).
extern const char* const kCastellano;
extern const char* const kInglés;
extern const char* const kEspañol;

}  // namespace vocabulario::datos
