/*
 * Formats an integer with a leading blank for 0 or more: 5 gives " 5", -5 gives "-5".
 */
#include "platform/model/NumeroTexto.h"

namespace plataforma {

QString NúmeroTexto(int n) {
    return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n);
}

}  // namespace plataforma
