#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

#include "records/Contadores.h"
#include "results/Diseno.h"
#include "tests/game/Partida.h"

namespace prueba {

// A field as the data files hold it: left-aligned and blank-padded to its width.
inline QByteArray Campo(const QString& texto, int ancho) {
    QByteArray b = texto.toLatin1().left(ancho);
    return b + QByteArray(ancho - b.size(), ' ');
}
// A number field: a blank, then the digits.
inline QByteArray CampoN(int n, int ancho) {
    return Campo(QStringLiteral(" %1").arg(n), ancho);
}

// One honour-board place in its 42-byte slot.
inline QByteArray Plaza(int puntos, const QString& nombre, int plenos = 7,
                        const QString& tiempo = QStringLiteral("Indefinido"),
                        const QString& fecha = QStringLiteral("1-2-2026")) {
    return CampoN(puntos, 4) + Campo(nombre, 14) + CampoN(plenos, 3) + Campo(tiempo, 10) +
           Campo(fecha, 10) + ' ';
}

// One finished game in its 57-byte slot.
inline QByteArray Ultima(const QString& palabra, const QString& nombre, int puntos = 100,
                         int plenos = 3, const QByteArray& modo = " 1",
                         const QString& tiempo = QStringLiteral("1 minuto"),
                         const QString& fecha = QStringLiteral("1-2-2026")) {
    return Campo(palabra, 7) + Campo(nombre, 14) + CampoN(puntos, 4) + CampoN(plenos, 3) + modo +
           Campo(tiempo, 12) + Campo(fecha, 11) + QByteArray(4, ' ');
}

// A program past its splash, in a data folder as the first start leaves it, with helpers for
// the data files and the results' screens.
class Resultados : public Partida {
  protected:
    // A board of places, best first, with its count.
    void tablero(const QString& archivo, const QString& contador, const QList<int>& puntos) {
        QByteArray b;
        for (int i = 0; i < puntos.size(); ++i)
            b += Plaza(puntos[i], QStringLiteral("Jugador %1").arg(i + 1));
        escribir(archivo, b);
        escribir(contador, registros::FormaContador(static_cast<std::int16_t>(puntos.size())));
    }

    // Record k (from 1) of a record file of `ranura`-byte slots, its first `largo` bytes.
    QByteArray registro(const QString& archivo, int k, int ranura, int largo) {
        return leer(archivo).mid((k - 1) * ranura, largo);
    }
    QList<int> puntosDe(const QString& archivo, int n) {
        QList<int> r;
        for (int k = 1; k <= n; ++k) r << registro(archivo, k, 42, 4).trimmed().toInt();
        return r;
    }
    std::int16_t cuenta(const QString& contador) {
        return registros::LeerContador(contador).value_or(-1);
    }
    QStringList columna(plataforma::ControlArray<plataforma::Label, 10>& celdas) {
        QStringList r;
        for (int k = 1; k <= 10 && celdas[k].Visible; ++k) r << celdas[k].Caption;
        return r;
    }

    // ACEPTAR, Enter, Esc and the close box each close the screen, printing nothing.
    void cierraPorCualquierVía(plataforma::Form& f, plataforma::CommandButton& aceptar,
                               const std::function<void()>& cargar) {
        struct Vía {
            const char* nombre;
            std::function<void()> cerrar;
        };
        const Vía vías[] = {{"ACEPTAR", [&] { aceptar.Click(); }},
                            {"Enter", [&] { f.KeyPress(13); }},
                            {"Esc", [&] { f.KeyPress(27); }},
                            {"close box", [&] { f.CloseBox(); }}};
        for (const Vía& v : vías) {
            SCOPED_TRACE(v.nombre);
            s.impresora.impresos.clear();
            cargar();
            ASSERT_TRUE(f.IsLoaded());
            v.cerrar();
            EXPECT_FALSE(f.IsLoaded());
            EXPECT_TRUE(s.impresora.impresos.isEmpty());
            if (f.IsLoaded()) f.Unload();
        }
    }

    // IMPRIMIR on a board or the list: a cancelled dialog, or a printer that cannot be
    // opened, leaves the window open; a print made closes it.
    void soloUnaImpresiónCierra(plataforma::Form& f, plataforma::CommandButton& imprimir,
                                const std::function<void()>& cargar) {
        struct Caso {
            const char* nombre;
            bool acepta, imprime, cierra;
        };
        for (const Caso& c : {Caso{"cancelled", false, true, false},
                              Caso{"printer cannot be opened", true, false, false},
                              Caso{"printed", true, true, true}}) {
            SCOPED_TRACE(c.nombre);
            s.impresora.aceptar = c.acepta;
            s.impresora.imprime = c.imprime;
            s.impresora.impresos.clear();
            cargar();
            imprimir.Click();
            EXPECT_EQ(!f.IsLoaded(), c.cierra);
            EXPECT_EQ(s.impresora.impresos, c.cierra ? QStringList{f.Name} : QStringList{});
            f.Unload();
        }
    }
};

}  // namespace prueba
