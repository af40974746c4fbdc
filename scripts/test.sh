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
# memory: every change it drives is synced, which on disk would take minutes. Its own output is
# shown only when it fails: the crash report, which names the input it kept in build-fuzz (the
# target works in a folder of its own, so the input's place is given).
cmake --preset fuzz
cmake --build --preset fuzz -j "$jobs"
fuzzlog=$(mktemp)
trap 'rm -f "$fuzzlog"' EXIT
if ! TMPDIR=/dev/shm build-fuzz/fuzz/registros_fuzz -runs=20000 -artifact_prefix="$PWD/build-fuzz/" \
    >"$fuzzlog" 2>&1; then
    cat "$fuzzlog" >&2
    echo "fuzz: the fuzz target failed (above)" >&2
    exit 1
fi
runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$fuzzlog")
if [ -z "$runs" ]; then
    cat "$fuzzlog" >&2
    echo "fuzz: the fuzz target stopped without finishing its runs (above)" >&2
    exit 1
fi
echo "fuzz: $runs runs, no crash"

# Leaks are checked too; the system libraries' own are listed in tests/leaks.supp. The slow
# unwinder sees through libraries built without frame pointers, so those entries can stay narrow.
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
