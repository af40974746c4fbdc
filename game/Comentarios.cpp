#include "game/Tiluk.h"

// Tiluk's speech lines. Each routine leaves its line in the tooltip of his picture, where the
// caller takes it from; the large sets of lines come with the comments themselves, and until
// then Tiluk says nothing.

namespace juego {

void Tiluk::ComentarioPalabra() {
    picTiluk.ToolTipText.clear();
}
void Tiluk::ComentarioPalabraPlural() {
    picTiluk.ToolTipText.clear();
}
void Tiluk::ComentarioAngustia() {
    picTiluk.ToolTipText.clear();
}
void Tiluk::ComentarioAngustiaPlural() {
    picTiluk.ToolTipText.clear();
}
void Tiluk::ComentarioCaída() {
    Picture1.ToolTipText.clear();
}
void Tiluk::ComentarioCaídaPlural() {
    Picture1.ToolTipText.clear();
}

}  // namespace juego
