#pragma once

#include <gtest/gtest.h>

#include "results/Programa.h"
#include "tests/harness/EnCarpeta.h"
#include "tests/platform/view/ViewTestSupport.h"

namespace vistatest {

// A program in a fresh folder, on the real Qt services.
class ProgramaReal : public ::testing::Test {
  protected:
    prueba::CarpetaNueva folder;
    QtServices s;
    Programa p{s.services};
};

}  // namespace vistatest
