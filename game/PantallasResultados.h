#pragma once

namespace juego {

// The screens of saved games and results, as the game opens them. They lie in the layer
// above the game (results/), which implements this; whoever puts the program together hands
// it to the game.
class PantallasResultados {
  public:
    // The save dialog, and its closing when the clock ends the game under it.
    virtual void MostrarGuardar() = 0;
    virtual void CerrarGuardar() = 0;
    // The resume dialog.
    virtual void MostrarReanudar() = 0;
    // The last games.
    virtual void MostrarÚltimas() = 0;
    // The honour board of `Tiluk.ModoHonor`.
    virtual void MostrarCuadro() = 0;
    // The congratulations of a won game, which go on to the diploma and the board.
    virtual void MostrarEnhorabuena() = 0;

  protected:
    ~PantallasResultados() = default;
};

}  // namespace juego
