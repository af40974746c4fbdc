/*
 * Buscar returns the line of the first row whose range contains the value. Rellenar copies a
 * pattern, replacing each "{name}" that has a value.
 */
#include "game/Frases.h"

namespace juego {

const Gemelas* Buscar(std::span<const Tramo> tramos, int valor) {
    for (const Tramo& t : tramos) {
        // The first match wins, so where rows overlap, their order decides.
        if (valor >= t.desde && valor <= t.hasta) return &t.frase;
    }
    return nullptr;
}

QString Rellenar(QStringView patrón, Valores valores) {
    QString línea;
    qsizetype i = 0;
    while (i < patrón.size()) {
        const qsizetype abre = patrón.indexOf(u'{', i);
        const qsizetype cierra = abre < 0 ? -1 : patrón.indexOf(u'}', abre);
        // With no closing brace left, the rest is copied as written, so "A {x" stays "A {x".
        if (cierra < 0) {
            línea += patrón.mid(i);
            break;
        }
        línea += patrón.mid(i, abre - i);
        const QStringView nombre = patrón.mid(abre + 1, cierra - abre - 1);
        const QString* valor = nullptr;
        // The scan does not stop at a match, so with duplicate names the last value wins.
        for (const auto& [clave, texto] : valores) {
            if (clave == nombre) valor = &texto;
        }
        // An unknown name keeps its braces, so "{foo}" stays "{foo}".
        línea += valor ? QStringView(*valor) : patrón.mid(abre, cierra - abre + 1);
        i = cierra + 1;
    }
    return línea;
}

}  // namespace juego
