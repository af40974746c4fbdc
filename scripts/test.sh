#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs every test headless,
# then once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
root=$PWD

cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTILUK_WERROR=ON
cmake --build build-test -j "$jobs"
(cd build-test && ctest --output-on-failure -j "$jobs")

# The fuzz target of the data-file readers is built and given a short run, so that it never
# breaks unseen; a long run is for whoever changes the readers (README).
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DTILUK_FUZZ=ON
cmake --build build-fuzz -j "$jobs"
(cd build-fuzz && fuzz/registros_fuzz -runs=20000 2>&1 | tail -n 2)

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTILUK_WERROR=ON -DTILUK_SANITIZE=ON
cmake --build build-asan -j "$jobs"
# Leaks are checked too; the system libraries' own are listed in tests/leaks.supp. The slow
# unwinder sees through libraries built without frame pointers, so those entries can stay narrow.
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0" \
  ctest --output-on-failure -j "$jobs")
