#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <ostream>

// Failed comparisons of texts print them as text, not as arrays of characters. Every test
// file that compares texts must see this before its first comparison, or the programs'
// printers of QString would differ: the harness includes it everywhere.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
