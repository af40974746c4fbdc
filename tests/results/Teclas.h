#pragma once

// Keys as a player presses them on a screen: Tab and Shift+Tab, Enter, Space, Esc, and text
// typed where the focus is.

#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "platform/model/Ansi.h"
#include "platform/model/Form.h"

namespace prueba {

// A key, or a text typed where the focus is.
struct Tecla {
    enum Tipo { Tab, AtrásTab, Enter, Espacio, Esc, Texto } tipo;
    const char* texto = "";
};
inline const Tecla kTab{Tecla::Tab};
inline const Tecla kAtrás{Tecla::AtrásTab};
inline const Tecla kEnter{Tecla::Enter};
inline const Tecla kEspacio{Tecla::Espacio};
inline const Tecla kEsc{Tecla::Esc};
inline Tecla Escribe(const char* texto) {
    return {Tecla::Texto, texto};
}

inline void Pulsar(plataforma::Form& f, const std::vector<Tecla>& teclas) {
    for (const Tecla& k : teclas) {
        ASSERT_TRUE(f.IsLoaded()) << "the window closed before its last key";
        switch (k.tipo) {
            case Tecla::Tab:
                f.Tab();
                break;
            case Tecla::AtrásTab:
                f.Tab(true);
                break;
            case Tecla::Enter:
                f.KeyPress(13);
                break;
            case Tecla::Espacio:
                f.KeyPress(32);
                break;
            case Tecla::Esc:
                f.KeyPress(27);
                break;
            case Tecla::Texto:
                for (QChar c : QString::fromUtf8(k.texto))
                    f.KeyPress(static_cast<std::int16_t>(plataforma::CodigoAnsi(c)));
                break;
        }
    }
}

}  // namespace prueba
