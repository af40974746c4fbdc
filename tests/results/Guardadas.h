#pragma once

#include <functional>
#include <optional>

#include "platform/model/Secreto.h"
#include "records/Archivos.h"
#include "records/Campos.h"
#include "records/Contadores.h"
#include "records/ListaContada.h"
#include "results/frmGuardar.h"
#include "results/frmReanudar.h"
#include "tests/game/Partida.h"
#include "tests/records/Guardada.h"

namespace prueba {

// A program past its splash, with helpers to save and resume games through their dialogs.
class Guardadas : public Partida {
  protected:
    using Dialogo = std::function<void(resultados::frmGuardar&)>;
    using DialogoReanudar = std::function<void(resultados::frmReanudar&)>;
    // A saved game as the save dialog writes it (the builder every layer's tests share).
    using Guardada = prueba::Guardada;

    resultados::frmGuardar& g() { return p->frmGuardar; }

    // A fresh program past its splash, in the same folder.
    void reiniciar() {
        p = std::make_unique<Programa>(s.servicios);
        iniciar();
        p->frmPresenta.Form_Click();
        s.modal.abiertos.clear();
        s.dialogos.mensajes.clear();
        s.dialogos.títulos.clear();
    }
    resultados::frmReanudar& r() { return p->frmReanudar; }

    // Ana's game of mode 1 at word 5, on word 22 of the Spanish list: one the menu lets her save.
    void enPalabra5() {
        nuevo(QStringLiteral("Ana"));
        t().NúmPalabra = 4;
        sortear({22});
        t().SiguientePalabra();
    }

    // "Guardar partida", with the dialog driven by `guion`.
    void abrirGuardar(Dialogo guion) {
        s.modal.guiones[QStringLiteral("frmGuardar")] = [guion](plataforma::Form& f) {
            guion(static_cast<resultados::frmGuardar&>(f));
        };
        t().mnuGuardar.Activate();
    }
    // Types the password twice and presses GUARDAR.
    void guardar(const QString& clave, const QString& repetida) {
        abrirGuardar([clave, repetida](resultados::frmGuardar& d) {
            d.Type(d.txtContraseña, clave);
            d.Type(d.txtContrarep, repetida);
            d.KeyPress(13);
        });
    }
    void guardar(const QString& clave = QStringLiteral("clave")) { guardar(clave, clave); }

    // "Reanudar partida", with the dialog driven by `guion`.
    void abrirReanudar(DialogoReanudar guion) {
        s.modal.guiones[QStringLiteral("frmReanudar")] = [guion](plataforma::Form& f) {
            guion(static_cast<resultados::frmReanudar&>(f));
        };
        t().mnuReanudar.Activate();
    }
    // Chooses saved game `n`, types the password and presses REANUDAR.
    void reanudar(int n, const QString& clave = QStringLiteral("clave")) {
        abrirReanudar([n, clave](resultados::frmReanudar& d) {
            d.lstLista.Select(n);
            d.Type(d.txtContraseña, clave);
            d.cmdReanudar.Click();
        });
    }

    // Lays the saved games into "Guardar.rnd" and counts them, as if saved before.
    void ponerGuardadas(const std::vector<Guardada>& partidas) {
        QByteArray bytes;
        for (const Guardada& d : partidas) bytes += d.Ranura();
        escribir(registros::kGuardar, bytes);
        escribir(registros::kUltimo,
                 registros::FormaContador(static_cast<std::int16_t>(partidas.size())));
        // The menu follows the count at start-up and at every game's end.
        t().último = static_cast<std::int16_t>(partidas.size());
        t().mnuReanudar.Enabled = !partidas.empty();
    }
    // The names of the live saved games, trimmed. The file is read as the game reads it,
    // unbuffered, and its bytes wiped, so that looking leaves no copy of the passwords behind.
    QStringList guardadas() {
        QStringList nombres;
        std::optional<registros::ListaLeída> leída =
            registros::LeerLista(registros::ListaGuardadas());
        if (!leída) return nombres;
        for (int i = 0; i < leída->vivos; ++i) {
            nombres << registros::SinBlancos(
                registros::TextoDeCampo(QByteArrayView(leída->bytes).sliced(i * 65 + 19, 14)));
        }
        plataforma::BorrarSecreto(leída->bytes);
        return nombres;
    }
};

}  // namespace prueba
