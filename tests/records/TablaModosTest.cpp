/*
 * Pins the fixed tables of game modes and time limits. It checks each row's number, names, menu
 * text, shortcut, level count, tapa1 and tapa2 values, file names and buffer index, and the order
 * the menus list them in. DatosDeModo and DatosDeTiempo must return pointers to the tables' own
 * entries, and null for any value outside them. PalabraCastellana is checked for all thirty words
 * of every mode.
 */
#include <gtest/gtest.h>

#include "records/Modos.h"

namespace {

using namespace registros;

TEST(TablaModosTest, EachModeRowHoldsItsNamesLevelsFramesAndFiles) {
    struct Fila {
        int número;
        const char16_t* nombre;
        const char16_t* entrada;
        const char* atajo;
        int niveles;
        int tapa1, tapa2;
        const char* tablero;
        const char* contador;
        std::size_t búfer;  // in Búferes::Cuadros
    };
    const Fila filas[] = {
        {1, u"Castellano e inglés", u"Castellano e inglés (15 y 15). 6 niveles", "Ctrl+E", 6, 510,
         1980, "CeI.rnd", "UltCeI.dat", 0},
        {2, u"Inglés y castellano", u"Inglés y castellano (15 y 15). 6 niveles", "Ctrl+Y", 6, 1470,
         540, "IyC.rnd", "UltIyC.dat", 1},
        {3, u"Castellano", u"Castellano (las 30). 3 niveles", "Ctrl+C", 3, 990, kSinCambio,
         "Cas.rnd", "UltCas.dat", 2},
        {4, u"Inglés", u"Inglés (las 30). 3 niveles", "Ctrl+I", 3, kSinCambio, 1230, "Ingl.rnd",
         "UltIng.dat", 3},
        {5, u"Castellano o inglés", u"Castellano o inglés (una de cada). 3 niveles", "Ctrl+O", 3,
         510, 1980, "CoI.rnd", "UltCoI.dat", 4},
    };
    // The row count is checked first, so a table with an extra or missing mode fails before the
    // per-row lookups.
    ASSERT_EQ(Modos().size(), std::size(filas));
    for (const Fila& f : filas) {
        SCOPED_TRACE(f.número);
        const Modo* m = DatosDeModo(f.número);
        ASSERT_NE(m, nullptr);
        // Mode n sits at index n - 1, and the lookup must return that very entry, not an equal
        // copy.
        EXPECT_EQ(m, &Modos()[static_cast<std::size_t>(f.número - 1)]);  // menu order
        EXPECT_EQ(m->número, f.número);
        EXPECT_EQ(m->nombre, QString::fromUtf16(f.nombre));
        EXPECT_EQ(m->entrada, QString::fromUtf16(f.entrada));
        EXPECT_EQ(m->atajo, QLatin1String(f.atajo));
        EXPECT_EQ(m->niveles, f.niveles);
        // tresNiveles must agree with the level count: true for modes 3 to 5 and false for modes 1
        // and 2.
        EXPECT_EQ(m->tresNiveles(), f.niveles == 3);
        EXPECT_EQ(m->tapa1, f.tapa1);
        EXPECT_EQ(m->tapa2, f.tapa2);
        EXPECT_EQ(m->archivos.tablero, QLatin1String(f.tablero));
        EXPECT_EQ(m->archivos.contador, QLatin1String(f.contador));
        EXPECT_EQ(m->archivos.búfer, f.búfer);
    }
    // 0, 6 and -1 lie outside the five modes, so each must find no entry.
    for (int fuera : {0, 6, -1}) EXPECT_EQ(DatosDeModo(fuera), nullptr);
}

// The language of every word of every mode: S Spanish, E English; mode 5 by its step.
TEST(TablaModosTest, EachModeGivesEveryWordItsLanguage) {
    // Builds a 30-letter string where letter k stands for word k. For mode 1 that gives 15 S
    // followed by 15 E, so one comparison covers the whole mode.
    const auto idiomas = [](int modo, int alter) {
        QString r;
        for (int palabra = 1; palabra <= 30; ++palabra)
            r += PalabraCastellana(DatosDeModo(modo)->idioma, palabra, alter) ? u'S' : u'E';
        return r;
    };
    const QString quince = QString(15, u'S') + QString(15, u'E');
    EXPECT_EQ(idiomas(1, 0), quince);
    EXPECT_EQ(idiomas(2, 0), QString(15, u'E') + QString(15, u'S'));
    EXPECT_EQ(idiomas(3, 0), QString(30, u'S'));
    EXPECT_EQ(idiomas(4, 0), QString(30, u'E'));
    EXPECT_EQ(idiomas(5, 1), QString(30, u'S'));
    EXPECT_EQ(idiomas(5, 2), QString(30, u'E'));
    // Modes 2 and 5 leave the bounds as the mode before set them; their flags win over them.
    EXPECT_TRUE(PalabraCastellana({true, false, 32, 40}, 16, 0));
    EXPECT_FALSE(PalabraCastellana({true, false, 32, 40}, 15, 0));
    // With the mode-5 style flag set, the step decides the language whatever the bounds say: step
    // 2 gives English and step 1 gives Spanish.
    EXPECT_FALSE(PalabraCastellana({false, true, 1, 0}, 3, 2));
    EXPECT_TRUE(PalabraCastellana({false, true, 1, 0}, 3, 1));
}

TEST(TablaModosTest, EachTimeLimitHoldsItsMinutesTextsAndShortcut) {
    struct Fila {
        int minutos;
        const char* texto;
        const char* mensaje;
        const char* atajo;
    };
    const Fila filas[] = {
        {60, "Indefinido", "Tiempo indefinido", "F5"}, {1, "1 minuto", "Tiempo: 1 minuto", "F1"},
        {2, "2 minutos", "Tiempo: 2 minutos", "F2"},   {3, "3 minutos", "Tiempo: 3 minutos", "F3"},
        {4, "4 minutos", "Tiempo: 4 minutos", "F4"},
    };
    ASSERT_EQ(LímitesDeTiempo().size(), std::size(filas));
    for (std::size_t i = 0; i < std::size(filas); ++i) {
        const Fila& f = filas[i];
        SCOPED_TRACE(f.texto);
        const LímiteDeTiempo* l = DatosDeTiempo(f.minutos);
        // The limits are listed with 60, shown as Indefinido, first and then 1 to 4 minutes. The
        // lookup must return the entry at that menu index.
        ASSERT_EQ(l, &LímitesDeTiempo()[i]);  // menu order
        EXPECT_EQ(l->minutos, f.minutos);
        EXPECT_EQ(l->texto, QLatin1String(f.texto));
        EXPECT_EQ(l->mensaje, QLatin1String(f.mensaje));
        EXPECT_EQ(l->atajo, QLatin1String(f.atajo));
    }
    // Only 1 to 4 and 60 are limits, so 0, 5, 59 and 61 must each find none.
    for (int fuera : {0, 5, 59, 61}) EXPECT_EQ(DatosDeTiempo(fuera), nullptr);
}

}  // namespace
