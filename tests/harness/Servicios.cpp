/*
 * Records what the program asks of each test service and answers from queues or scripts a test
 * fills in, with a fixed default once they run out.
 */
#include "tests/harness/Servicios.h"

#include "platform/model/Form.h"
#include "platform/model/MMControl.h"

namespace prueba {

void SonidoRegistro::command(plataforma::MMControl& control, const QString& command) {
    QString nombre = control.Name;
    // Index 0 gives the bare name, otherwise "Name(2)", so a command might read "Name(2) Play".
    if (control.Index != 0) nombre += QStringLiteral("(%1)").arg(control.Index);
    órdenes << (command == QStringLiteral("Open")
                    ? QStringLiteral("%1 Open %2").arg(nombre, control.FileName)
                    : QStringLiteral("%1 %2").arg(nombre, command));
}

void AzarPrueba::randomize(double seed) {
    ++semillas;
    base_.randomize(seed);
}

double AzarPrueba::next(plataforma::DrawPurpose para) {
    ++sorteos;
    // The program's generator draws even when a script answers, so its sequence is the same
    // whether or not a test scripted anything.
    const double r = base_.next(para);
    auto& cola = guion[para];
    if (cola.empty()) return r;
    const double siguiente = cola.front();
    cola.pop_front();
    return siguiente;
}

// With n = 6 and value 2 this queues 1.5 / 6 = 0.25, and 0.25 × 6 = 1.5 falls in the second sixth.
void AzarPrueba::guiar(plataforma::DrawPurpose para, int n, std::initializer_list<int> valores) {
    // The middle of the value's share of [0, 1), so r x n lands well inside it.
    for (int v : valores) guion[para].push_back((v - 0.5) / n);
}

int DialogosGuion::messageBox(const QString& text, Buttons, const QString& title) {
    mensajes << text;
    títulos << title;
    if (respuestas.empty()) return Ok;
    const int r = respuestas.front();
    respuestas.pop_front();
    return r;
}

bool ImpresoraFalsa::printForm(plataforma::Form& form) {
    if (imprime) impresos << form.Name;
    return imprime;
}

void ModalGuion::run(plataforma::Form& form) {
    abiertos << form.Name;
    auto it = guiones.find(form.Name);
    if (it != guiones.end()) it->second(form);
    // The form is unloaded only if it is still loaded once any script for its name has run.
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
    // Each member is assigned a fresh object rather than rebuilt, so the references in servicios
    // still point at it; this also drops armed timers, scripts and records.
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
