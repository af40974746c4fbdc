#include "platform/qt/QtProcessEnd.h"

#include <cstdio>
#include <cstdlib>

namespace plataforma {

void QtProcessEnd::End() {
    std::fflush(nullptr);
    if (stopSound_) stopSound_();
    std::_Exit(0);
}

}  // namespace plataforma
