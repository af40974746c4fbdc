#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <initializer_list>
#include <ostream>

#include "platform/model/Controls.h"

namespace plataforma {

inline void PrintTo(const Font& f, std::ostream* os) {
    *os << f.Name.toStdString() << ' ' << f.Size << (f.Bold ? " bold" : "");
}

}  // namespace plataforma

namespace prueba {

// A control as the player is to see it: its place and size in twips, its text (nullptr: not
// compared) and its font (nullptr: not compared), as the screen's layout gives them.
struct Aspecto {
    const plataforma::Control& control;
    int left, top, width, height;
    const char* texto = nullptr;
    const char* fuente = nullptr;
    double tamaño = 0;
    bool negrita = true;
};

// The text a control shows: a label's or a button's caption, a text box's text.
inline QString TextoDe(const plataforma::Control& c) {
    switch (c.kind()) {
        case plataforma::Control::Kind::Label:
            return static_cast<const plataforma::Label&>(c).Caption;
        case plataforma::Control::Kind::CommandButton:
            return static_cast<const plataforma::CommandButton&>(c).Caption;
        case plataforma::Control::Kind::TextBox:
            return static_cast<const plataforma::TextBox&>(c).Text;
        default:
            return {};
    }
}

inline void ExpectAspecto(std::initializer_list<Aspecto> aspectos) {
    for (const Aspecto& a : aspectos) {
        const plataforma::Control& c = a.control;
        SCOPED_TRACE(c.Index == 0 ? c.Name.toStdString()
                                  : c.Name.toStdString() + '(' + std::to_string(c.Index) + ')');
        EXPECT_EQ(c.Left, a.left);
        EXPECT_EQ(c.Top, a.top);
        EXPECT_EQ(c.Width, a.width);
        EXPECT_EQ(c.Height, a.height);
        if (a.texto != nullptr) {
            EXPECT_EQ(TextoDe(c), QString::fromUtf8(a.texto));
        }
        if (a.fuente != nullptr) {
            EXPECT_EQ(c.Font, (plataforma::Font{QString::fromUtf8(a.fuente), a.tamaño, a.negrita}));
        }
    }
}

}  // namespace prueba
