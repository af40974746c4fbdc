#!/usr/bin/env bash
# Installs what is missing, builds the game into build/game (warnings as errors) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DTILUK_WERROR=ON -DTILUK_TESTS=OFF \
    -DTILUK_BENCH=OFF
cmake --build build
exec build/game/tiluk
