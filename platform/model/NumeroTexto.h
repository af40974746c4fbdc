#pragma once

#include <QString>

namespace plataforma {

// A number joined onto words in a text or written into a file: a blank, then the digits, for
// a value of 0 or more; the minus sign in place of the blank for a negative one.
QString NúmeroTexto(int n);

}  // namespace plataforma
