#include "platform/qt/QtProcessEnd.h"

#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define TILUK_LEAK_CHECK_AT_END 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TILUK_LEAK_CHECK_AT_END 1
#endif
#endif

#ifdef TILUK_LEAK_CHECK_AT_END
#include <sanitizer/lsan_interface.h>
#endif

namespace plataforma {

void QtProcessEnd::End() {
    std::fflush(nullptr);
    if (stopSound_) stopSound_();
#ifdef TILUK_LEAK_CHECK_AT_END
    // _Exit skips the leak check the sanitizers make at a process's end: a sanitized build
    // makes it here, and a leak ends the program with the sanitizer's report and exit code.
    __lsan_do_leak_check();
#endif
    std::_Exit(0);
}

}  // namespace plataforma
