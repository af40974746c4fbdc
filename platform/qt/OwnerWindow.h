#pragma once

class QWidget;

namespace plataforma {

class FormView;

// The game window a new screen, message or print dialog belongs to: the innermost modal
// window still on show, else the window in front if it is still on show, else the main
// window on show. A window just closed is never chosen, even while the window system still
// counts it as the one in front. Null when no game window is on show.
FormView* OwnerWindow();

// Gives the keys and menu shortcuts back to the window a dialog belonged to, once the dialog
// has closed, as a window manager would; nothing when that window is gone or hidden.
void HandBackKeys(QWidget* owner);

// The window at the root of a chain of owners: the main window the fixed places count from.
QWidget* RootWindow(QWidget* window);

}  // namespace plataforma
