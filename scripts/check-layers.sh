#!/usr/bin/env bash
# Checks that each layer includes only what lies below it:
#   - platform/ includes nothing of the game; records/ and vocabulary/ only the platform's
#     model and services and themselves; game/ nothing of results/, media/ or app/; results/
#     nothing of media/ or app/; media/ only itself;
#   - Qt Widgets (and the printing dialogs built on them) only in platform/qt/ and app/, and
#     our Qt view (platform/qt/) only there too;
#   - SDL and FluidSynth only in platform/sdl/, and our sound on them only there and in app/.
# An include is judged by the file it names, however it is spelt: in quotes or angle brackets,
# from the including file's folder or from the source folder, through ./ and ../, doubled
# slashes, an absolute path, a line continued with a backslash or a comment inside the line.
# An include through a macro cannot be followed, and is refused.
# Tests and benchmarks are outside the rule. Prints every offending line; fails if any.
# Usage: scripts/check-layers.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# Every include line of the program's sources, as "file:line:included:text", where `included` is
# the header's path from the source folder as the compiler finds it (a quoted name first beside
# the including file, then from the source folder, the only include folder of the layers), or
# the name as written, tidied, for a header found elsewhere (Qt, SDL); "?" for a macro.
includes=$(find app game media platform records results vocabulary -type f \
    \( -name '*.h' -o -name '*.cpp' -o -name '*.cpp.in' \) -print0 | sort -z |
    xargs -0 awk -v root="$(pwd -P)" '
    # The path without "." steps, doubled slashes and the ".." that follow a folder.
    function tidy(path,    n, parts, kept, k, i, out) {
        n = split(path, parts, "/")
        k = 0
        for (i = 1; i <= n; i++) {
            if (parts[i] == "" || parts[i] == ".") continue
            if (parts[i] == ".." && k > 0 && kept[k] != "..") { k--; continue }
            kept[++k] = parts[i]
        }
        out = (substr(path, 1, 1) == "/") ? "/" : ""
        for (i = 1; i <= k; i++) out = out (i > 1 ? "/" : "") kept[i]
        return out
    }
    function exists(file,    line) {
        if ((getline line < file) < 0) return 0
        close(file)
        return 1
    }
    function found(file, name, quoted,    beside) {
        if (substr(name, 1, 1) == "/") {
            name = tidy(name)
            return index(name, root "/") == 1 ? substr(name, length(root) + 2) : name
        }
        if (quoted) {
            beside = tidy(file)
            sub(/\/[^\/]*$/, "", beside)
            beside = tidy(beside "/" name)
            if (exists(beside)) return beside
        }
        return tidy(name)
    }
    FNR == 1 { held = "" }
    {
        text = held $0
        if (held == "") first = FNR
        if (text ~ /\\$/) { held = substr(text, 1, length(text) - 1); next }
        held = ""
        gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", text)
        if (text !~ /^[ \t]*(#|%:)[ \t]*include[ \t<"]/) next
        rest = text
        sub(/^[ \t]*(#|%:)[ \t]*include[ \t]*/, "", rest)
        if (rest ~ /^"[^"]*"/) {
            name = substr(rest, 2, index(substr(rest, 2), "\"") - 1)
            included = found(FILENAME, name, 1)
        } else if (rest ~ /^<[^>]*>/) {
            name = substr(rest, 2, index(rest, ">") - 2)
            included = found(FILENAME, name, 0)
        } else {
            included = "?"
        }
        print FILENAME ":" first ":" included ":" $0
    }' || true)

status=0
# forbid WHY FILES INCLUDED: complains of each include line of the files under the folders
# FILES whose included header's path matches INCLUDED whole (extended regular expressions).
forbid() {
    local hits line
    hits=$(grep -E "^($2)/[^:]*:[0-9]+:($3):" <<<"$includes") || return 0
    while IFS= read -r line; do echo "layering: $1: $line" >&2; done <<<"$hits"
    status=1
}

any='[^:]*'
forbid "an include through a macro cannot be checked" 'app|game|media|platform|records|results|vocabulary' '\?'
forbid "platform includes the game" 'platform' "(app|game|media|records|results|vocabulary)/$any"
forbid "records includes what lies above it" 'records' \
    "(app|game|media|platform/qt|platform/sdl|results|vocabulary)/$any"
forbid "vocabulary includes what lies above it" 'vocabulary' \
    "(app|game|media|platform/qt|platform/sdl|records|results)/$any"
forbid "game includes what lies above it" 'game' "(app|media|results)/$any"
forbid "results includes what lies above it" 'results' "(app|media)/$any"
forbid "media includes more than itself" 'media' "(app|game|platform|records|results|vocabulary)/$any"
forbid "Qt view outside platform/qt and app" 'game|media|platform/(model|sdl|services)|records|results|vocabulary' \
    "platform/qt/$any"
forbid "SDL sound outside platform/sdl and app" 'game|media|platform/(model|qt|services)|records|results|vocabulary' \
    "platform/sdl/$any"
forbid "SDL outside platform/sdl" 'app|game|media|platform/(model|qt|services)|records|results|vocabulary' \
    "($any/)?((SDL2/)?SDL[A-Za-z0-9_]*|fluidsynth)\.h"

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
    "($any/)?((QtWidgets|QtPrintSupport)/)?($widgets)"

[ "$status" -eq 0 ] && echo "layering: every layer keeps to its side"
exit "$status"
