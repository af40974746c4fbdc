#pragma once

#include "platform/services/Services.h"

namespace plataforma {

// Reseeds the generator from the clock: the seconds since midnight.
void Resembrar(Services& servicios);

// Draws a whole number from 1 to n, each equally likely: the integer part of r x n, plus 1.
// The generator is not reseeded.
int Sacar(Services& servicios, DrawPurpose para, int n);

// Reseeds the generator from the clock, then draws a whole number from 1 to n.
int SortearDe(Services& servicios, DrawPurpose para, int n);

}  // namespace plataforma
