#pragma once

#include "platform/services/Services.h"

namespace plataforma {

// Reseeds the generator from the clock (seconds since midnight) and draws a whole number
// from 1 to n, each equally likely: the integer part of r x n, plus 1.
int SortearDe(Services& servicios, int n);

}  // namespace plataforma
