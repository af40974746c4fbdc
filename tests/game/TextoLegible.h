#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <ostream>

// Failed comparisons of texts print them as text, not as arrays of characters.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
