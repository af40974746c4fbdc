#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds with warnings as errors and runs
# every test headless, gives the fuzz target a short run, then builds and tests once more under
# AddressSanitizer and UndefinedBehaviorSanitizer. The builds are the presets of
# CMakePresets.json: build-dev, build-fuzz and build-asan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/check-format.sh

cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

# The fuzz target of the data-file readers is built and given a short run, so that it never
# breaks unseen; a long run is for whoever changes the readers (README). Its folders live in
# memory: every change it drives is synced, which on disk would take minutes.
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
(cd build-fuzz && TMPDIR=/dev/shm fuzz/registros_fuzz -runs=20000 2>&1 | tail -n 2)

# Leaks are checked too; the system libraries' own are listed in tests/leaks.supp. The slow
# unwinder sees through libraries built without frame pointers, so those entries can stay narrow.
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
