#pragma once

#include <gtest/gtest.h>
#include <QString>
#include <ostream>

// Failed comparisons of texts print them as text, not as arrays of characters. Every test
// file must see this before its first comparison, or a program's printers of QString would
// differ: the build puts it in front of every test file.
inline void PrintTo(const QString& texto, std::ostream* os) {
    *os << '"' << texto.toStdString() << '"';
}
