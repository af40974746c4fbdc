#pragma once

namespace plataforma {

// Loads Qt's own Spanish translations, so the standard dialogs (the printer dialog) and the
// buttons of message boxes speak Spanish. False when they are not installed: those texts
// then stay in English and the game goes on.
bool CargarTraduccionesQt();

}  // namespace plataforma
