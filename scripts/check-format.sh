#!/usr/bin/env bash
# Checks that every source is laid out as .clang-format says; prints the files that are not
# (`clang-format -i FILE` mends one). clang-format 14 also flags a namespace comment holding an
# accent that it would leave as it is: a flagged file counts only if formatting changes it.
set -euo pipefail
cd "$(dirname "$0")/.."

flagged=$(find app bench fuzz game media platform records results tests vocabulary -type f \
    \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 clang-format --dry-run 2>&1 |
    sed -n 's/^\(.*\):[0-9]*:[0-9]*: warning: code should be clang-formatted.*/\1/p' | sort -u)
status=0
while IFS= read -r file; do
    [ -n "$file" ] || continue
    if ! clang-format "$file" | cmp -s - "$file"; then
        echo "format: $file is not laid out as .clang-format says" >&2
        status=1
    fi
done <<<"$flagged"
exit "$status"
