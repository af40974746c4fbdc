#include "tests/harness/Servicios.h"

#include "platform/model/Form.h"
#include "platform/model/MMControl.h"

namespace prueba {

void SonidoRegistro::command(plataforma::MMControl& control, const QString& command) {
    QString nombre = control.Name;
    if (control.Index != 0) nombre += QStringLiteral("(%1)").arg(control.Index);
    órdenes << (command == QStringLiteral("Open")
                    ? QStringLiteral("%1 Open %2").arg(nombre, control.FileName)
                    : QStringLiteral("%1 %2").arg(nombre, command));
}

void AzarPrueba::randomize(double seed) {
    ++semillas;
    base_.randomize(seed);
}

double AzarPrueba::next() {
    ++sorteos;
    const double r = base_.next();
    if (guion.empty()) return r;
    const double siguiente = guion.front();
    guion.pop_front();
    return siguiente;
}

int DialogosGuion::messageBox(const QString& text, Buttons, const QString&) {
    mensajes << text;
    if (respuestas.empty()) return Ok;
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
}

void ImpresoraFalsa::printForm(plataforma::Form& form) {
    impresos << form.Name;
}

void ModalGuion::run(plataforma::Form& form) {
    abiertos << form.Name;
    auto it = guiones.find(form.Name);
    if (it != guiones.end()) it->second(form);
    if (form.IsLoaded()) form.Unload();
}

void PantallaNula::show(plataforma::Form& form) {
    sucesos << QStringLiteral("show ") + form.Name;
    if (alMostrar) alMostrar(form);
}
void PantallaNula::hide(plataforma::Form& form) {
    sucesos << QStringLiteral("hide ") + form.Name;
}
void PantallaNula::unloaded(plataforma::Form& form) {
    sucesos << QStringLiteral("unload ") + form.Name;
}

void ServiciosPrueba::reiniciar() {
    reloj = RelojManual();
    azar = AzarPrueba();
    sonido = SonidoRegistro();
    dialogos = DialogosGuion();
    impresora = ImpresoraFalsa();
    web = WebRegistro();
    modal = ModalGuion();
    pantalla = PantallaNula();
}

}  // namespace prueba
