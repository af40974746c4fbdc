#!/usr/bin/env bash
# Checks that each layer includes only what lies below it:
#   - platform/ includes nothing of the game; records/ and vocabulary/ only the platform's
#     model and services and themselves; media/ only itself;
#   - Qt Widgets (and the printing dialogs built on them) only in platform/qt/ and app/, and
#     our Qt view (platform/qt/) only there too;
#   - SDL and FluidSynth only in platform/sdl/, and our sound on them only there and in app/.
# Tests and benchmarks are outside the rule. Prints every offending line; fails if any.
# Usage: scripts/check-layers.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Every include line of the program's sources, as "file:line:text".
includes=$(grep -rnE '^[[:space:]]*#[[:space:]]*include' \
    --include='*.h' --include='*.cpp' --include='*.cpp.in' \
    app game media platform records results vocabulary || true)

status=0
# forbid WHY FILES INCLUDED: complains of each include line of the files under the folders
# FILES that includes a header matching INCLUDED (extended regular expressions).
forbid() {
    local hits line
    hits=$(grep -E "^($2)/[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*($3)" \
        <<<"$includes") || return 0
    while IFS= read -r line; do echo "layering: $1: $line" >&2; done <<<"$hits"
    status=1
}

game='"(app|game|media|records|results|vocabulary)/'
forbid "platform includes the game" 'platform' "$game"
forbid "records includes what lies above it" 'records' '"(app|game|media|platform/qt|platform/sdl|results|vocabulary)/'
forbid "vocabulary includes what lies above it" 'vocabulary' '"(app|game|media|platform/qt|platform/sdl|records|results)/'
forbid "media includes more than itself" 'media' '"(app|game|platform|records|results|vocabulary)/'
forbid "Qt view outside platform/qt and app" 'game|media|platform/(model|sdl|services)|records|results|vocabulary' '"platform/qt/'
forbid "SDL sound outside platform/sdl and app" 'game|media|platform/(model|qt|services)|records|results|vocabulary' '"platform/sdl/'
forbid "SDL outside platform/sdl" 'app|game|media|platform/(model|qt|services)|records|results|vocabulary' \
    '[<"]((SDL2/)?SDL[A-Za-z0-9_]*|fluidsynth)\.h[>"]'

# Qt Widgets: the modules by name, and every header the installed Qt holds for Widgets and
# PrintSupport.
widgets='(QtWidgets|QtPrintSupport)'
for dir in /usr/include/*/qt6 /usr/include/qt6; do
    [ -d "$dir/QtWidgets" ] || continue
    names=("$dir"/QtWidgets/Q* "$dir"/QtWidgets/q*.h "$dir"/QtPrintSupport/Q* "$dir"/QtPrintSupport/q*.h)
    names=("${names[@]##*/}")
    widgets+="|$(IFS='|'; echo "${names[*]}")"
    break
done
forbid "Qt Widgets outside platform/qt and app" 'game|media|platform/(model|sdl|services)|records|results|vocabulary' \
    "<((QtWidgets|QtPrintSupport)/)?($widgets)>"

[ "$status" -eq 0 ] && echo "layering: every layer keeps to its side"
exit "$status"
