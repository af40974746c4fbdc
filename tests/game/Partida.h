#pragma once

#include <QSet>
#include <algorithm>

#include "platform/model/Ansi.h"
#include "tests/harness/Banco.h"
#include "vocabulary/Listas.h"

namespace prueba {

// A program past its splash, in a data folder as the first start leaves it, with helpers to
// play.
class Partida : public Banco {
  protected:
    void SetUp() override {
        Banco::SetUp();
        instalar();
        iniciar();
        p->frmPresenta.Form_Click();
    }

    // A new run of the program, past its splash.
    void reiniciar() override {
        Banco::reiniciar();
        p->frmPresenta.Form_Click();
    }

    juego::Tiluk& t() { return p->Tiluk; }

    // The next words drawn: positions in the list of the word's language.
    void sortear(std::initializer_list<int> posiciones) {
        s.azar.guiar(plataforma::DrawPurpose::WordStore, vocabulario::kPalabrasPorLista,
                     posiciones);
    }

    static int posiciónDe(const std::vector<QString>& lista, const QString& palabra) {
        const auto it = std::find(lista.begin() + 1, lista.end(), palabra);
        return it == lista.end() ? 0 : static_cast<int>(it - lista.begin());
    }
    static int posiciónDeLongitud(const std::vector<QString>& lista, int letras) {
        const auto it = std::find_if(lista.begin() + 1, lista.end(),
                                     [&](const QString& w) { return w.size() == letras; });
        return static_cast<int>(it - lista.begin());
    }

    // "Nuevo", with a name typed into the name dialog.
    void nuevo(const QString& nombre = QStringLiteral("Ana")) {
        s.modal.guiones[QStringLiteral("frmNombre")] = [this, nombre](plataforma::Form& f) {
            auto& d = static_cast<juego::frmNombre&>(f);
            d.Type(d.txtNombre, nombre);
            d.cmdAceptar.Click();
        };
        t().mnuNuevo.Activate();
    }

    void teclear(const QString& letras) {
        for (QChar c : letras) t().KeyPress(static_cast<std::int16_t>(plataforma::CodigoAnsi(c)));
    }

    // The positions the current word's checker compares, 1-based.
    std::pair<int, int> comparadas() {
        const int porNivel = t().fTresNiveles ? 10 : 5;
        const int pista = ((t().NúmPalabra - 1) / porNivel) % 3;
        return {pista == 2 ? 1 : 2, pista == 0 ? t().Longitud - 1 : t().Longitud};
    }

    // Types the letters that solve the current word without a failure.
    void resolver() {
        const auto [desde, hasta] = comparadas();
        QString letras;
        for (int i = desde; i <= hasta; ++i) {
            const QChar c = t().Palabra[i - 1];
            if (!letras.contains(c)) letras += c;
        }
        teclear(letras);
    }

    // Types n letters that miss the current word.
    void fallar(int n) {
        const auto [desde, hasta] = comparadas();
        const QString enJuego = t().Palabra.mid(desde - 1, hasta - desde + 1);
        for (QChar c : QStringLiteral("ZXWKQJYVHFBGMPDTCLSNRUOIEAÑ")) {
            if (n == 0) return;
            bool usada = false;
            for (const QString& u : t().LetrasUsadas) usada = usada || u == QString(c);
            if (enJuego.contains(c) || usada) continue;
            teclear(QString(c));
            --n;
        }
    }

    // Minimal bitmaps for Tiluk's poses, so that loading them can be seen.
    void ponerDibujos() {
        QByteArray bmp(54, '\0');
        bmp[0] = 'B';
        bmp[1] = 'M';
        bmp[18] = 7;  // 7 x 11 pixels
        bmp[22] = 11;
        for (int n : {1, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}) {
            escribir(QStringLiteral("Tiluk%1.bmp").arg(n), bmp);
        }
    }
    QString dibujo() { return t().picTiluk.Picture->Source; }

    // A game of the current mode played on to word `palabra`, whose key word is the Spanish or
    // English word at `posición` (its language must be the one the mode gives that word).
    void empezarEn(int palabra, int posición) {
        nuevo();
        t().NúmPalabra = static_cast<std::int16_t>(palabra - 1);
        sortear({posición});
        t().SiguientePalabra();
    }

    // The captions of the word's boxes, "_" for an empty one.
    QString casillas() {
        QString r;
        for (int i = 1; i <= t().Longitud; ++i) {
            r += t().lblLetra[i].Caption->isEmpty() ? QStringLiteral("_")
                                                    : t().lblLetra[i].Caption();
        }
        return r;
    }
};

}  // namespace prueba
