#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and be tested.
# Only what is missing is installed; through sudo when not root.
set -euo pipefail

# Recommended packages are left out, so clang's own are named: libclang-rt-dev holds libFuzzer
# and clang's sanitizer runtimes (the fuzz build links them), and llvm holds llvm-symbolizer,
# which gives a fuzz crash report its file names and lines. fonts-dejavu-core gives Qt's own
# text (the menu bar) the face the screen pictures were drawn with; without it the main window
# comes out three pixels taller.
packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev llvm clang-format
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
  fonts-liberation2 fonts-dejavu-core qt6-translations-l10n
  libgtest-dev libbenchmark-dev libxcb1-dev
  xvfb xauth imagemagick xdotool poppler-utils time openbox
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# sudo clears the environment, so the frontend is set on the command itself.
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
