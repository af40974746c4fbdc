/*
 * Translates Qt key events into the numbers the model takes: AnsiKeyCode for typed characters,
 * VirtualKeyCode for keys that type none, and ShiftMask for the modifiers. FormView asks
 * AnsiKeyCode first, and turns to VirtualKeyCode only when it gets -1.
 */
#include "platform/qt/KeyCodes.h"

#include "platform/model/Ansi.h"

namespace plataforma {

int AnsiKeyCode(const QKeyEvent& e) {
    const int key = e.key();
    const Qt::KeyboardModifiers mods = e.modifiers();
    // Any press with Alt held types nothing, Enter and Esc included.
    if (mods & Qt::AltModifier) return -1;
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        default:
            break;
    }
    if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
        // Key_A to Key_Z are consecutive, so the offset from Key_A plus one runs from 1 to 26:
        // Ctrl+C gives 3.
        return key - Qt::Key_A + 1;
    }
    const QString text = e.text();
    if (text.size() != 1) return -1;  // nothing, or a character beyond the basic plane
    const int code = CodigoAnsi(text.at(0));
    // A negative code, and DEL (0x7F), type nothing.
    if (code < 0 || code == 0x7F) return -1;
    // Other control characters come only from the keys above.
    if (code < 0x20) return -1;
    return code;
}

int VirtualKeyCode(int qtKey) {
    // Qt's function keys are consecutive, so F1 gives 112 and F24 gives 135.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Left:
            return 37;
        case Qt::Key_Up:
            return 38;
        case Qt::Key_Right:
            return 39;
        case Qt::Key_Down:
            return 40;
        case Qt::Key_PageUp:
            return 33;
        case Qt::Key_PageDown:
            return 34;
        case Qt::Key_End:
            return 35;
        case Qt::Key_Home:
            return 36;
        case Qt::Key_Insert:
            return 45;
        case Qt::Key_Delete:
            return 46;
        case Qt::Key_Shift:
            return 16;
        case Qt::Key_Control:
            return 17;
        case Qt::Key_Alt:
        // Both Alt keys share 18.
        case Qt::Key_AltGr:
            return 18;
        case Qt::Key_Pause:
            return 19;
        case Qt::Key_CapsLock:
            return 20;
        case Qt::Key_NumLock:
            return 144;
        case Qt::Key_ScrollLock:
            return 145;
        case Qt::Key_Print:
            return 44;
        case Qt::Key_Meta:
        // Meta and the left Super key share 91; the right Super key is 92.
        case Qt::Key_Super_L:
            return 91;
        case Qt::Key_Super_R:
            return 92;
        case Qt::Key_Menu:
            return 93;
        default:
            return -1;
    }
}

std::int16_t ShiftMask(Qt::KeyboardModifiers modifiers) {
    // The bits add up: Shift with Ctrl gives 3, and Ctrl with Alt gives 6. Meta and the keypad
    // flag are left out.
    std::int16_t mask = 0;
    if (modifiers & Qt::ShiftModifier) mask |= 1;
    if (modifiers & Qt::ControlModifier) mask |= 2;
    if (modifiers & Qt::AltModifier) mask |= 4;
    return mask;
}

}  // namespace plataforma
