#!/usr/bin/env bash
# Checks that the layers keep to their side of the house:
#   - nothing in platform/ includes the game's own code (game/, records/, results/, vocabulary/);
#   - Qt Widgets (and the printing dialogs built on them) only in platform/qt/ and app/, and
#     our own Qt view (platform/qt/) only there too;
#   - SDL only in platform/sdl/, and our sound on it (platform/sdl/) only there and in app/.
# Tests and benchmarks are outside the rule. Prints every offending line; fails if any.
# Usage: scripts/check-layers.sh [source folder]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

sources() {
    find app game media platform records results vocabulary -type f \
        \( -name '*.h' -o -name '*.cpp' -o -name '*.cpp.in' \) 2>/dev/null | sort
}

# The header names of the Widgets and PrintSupport modules, from the installed Qt when found.
widget_headers() {
    local dir
    for dir in /usr/include/*/qt6 /usr/include/qt6; do
        [ -d "$dir/QtWidgets" ] || continue
        ls "$dir/QtWidgets" "$dir/QtPrintSupport" 2>/dev/null | grep -E '^Q[A-Za-z]+$'
        return
    done
}

status=0
complain() {
    echo "layering: $1" >&2
    status=1
}

widgets_pattern="QtWidgets|QtPrintSupport"
names=$(widget_headers | sort -u | paste -sd'|' || true)
[ -n "$names" ] && widgets_pattern="$widgets_pattern|$names"

while IFS= read -r file; do
    while IFS= read -r line; do
        case "$file" in
            platform/*)
                if [[ "$line" =~ \#[[:space:]]*include[[:space:]]*\"(game|records|results|vocabulary)/ ]]; then
                    complain "$file includes game code: $line"
                fi
                ;;
        esac
        if [[ "$line" =~ \#[[:space:]]*include[[:space:]]*\<($widgets_pattern)(/[A-Za-z]+)?(\.h)?\> ]]; then
            case "$file" in
                platform/qt/* | app/*) ;;
                *) complain "$file includes Qt Widgets: $line" ;;
            esac
        fi
        if [[ "$line" =~ \#[[:space:]]*include[[:space:]]*\"platform/qt/ ]]; then
            case "$file" in
                platform/qt/* | app/*) ;;
                *) complain "$file includes the Qt view: $line" ;;
            esac
        fi
        if [[ "$line" =~ \#[[:space:]]*include[[:space:]]*\"platform/sdl/ ]]; then
            case "$file" in
                platform/sdl/* | app/*) ;;
                *) complain "$file includes the SDL sound: $line" ;;
            esac
        fi
        if [[ "$line" =~ \#[[:space:]]*include[[:space:]]*[\<\"](SDL2/)?SDL[A-Za-z0-9_]*\.h[\>\"] ]]; then
            case "$file" in
                platform/sdl/*) ;;
                *) complain "$file includes SDL: $line" ;;
            esac
        fi
    done < <(grep -E '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(sources)

[ "$status" -eq 0 ] && echo "layering: every layer keeps to its side"
exit "$status"
