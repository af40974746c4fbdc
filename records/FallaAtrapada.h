#pragma once

namespace registros {

// The operations that trap every failure of their own steps. On a failure each stops at the
// failing step, keeps what it had written, shows the main window's error label and sets
// `fSalirError`; the word clock then ends the program.
enum class OperaciónAtrapada {
    GuardarÚltima,       // recording a finished game in "Part.rnd"
    ComprobarEscritura,  // the write test at word 8
    EscribirVel,         // the probe written at the splash
    GuardarPartida,      // saving a game
    CargarCuadro,        // loading the honour-board screen
    CargarÚltimas,       // loading the last-games screen
    // Two roads that count on their files: rather than end the program abruptly, a failure
    // there takes this road too.
    ClasificarCuadro,   // ranking a won game into its board
    RestablecerCuadro,  // blanking a full board
    ReanudarPartida,    // removing a resumed game from its file: the game does not start
    CargarGuardadas,    // listing the saved games: the resume dialog does not open
};

// Whether the road brings the error label in front of the main window's other controls.
constexpr bool ErrorAlFrente(OperaciónAtrapada op) {
    return op == OperaciónAtrapada::GuardarÚltima || op == OperaciónAtrapada::CargarCuadro ||
           op == OperaciónAtrapada::CargarÚltimas || op == OperaciónAtrapada::ClasificarCuadro ||
           op == OperaciónAtrapada::RestablecerCuadro || op == OperaciónAtrapada::CargarGuardadas;
}

}  // namespace registros
