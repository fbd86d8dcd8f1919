#!/usr/bin/env bash
# Copies the README's and the user guide's pictures from the end-to-end test's last run
# (build/e2e-shots, made by ./test.sh or `ctest --test-dir build -L e2e`) into docs/, so that
# they show the program of today.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=build/e2e-shots
for pair in main-window.png:screenshot.png services.png:services.png marks.png:marks.png \
    card.png:card.png; do
    from=$shots/${pair%%:*}
    to=docs/${pair##*:}
    [ -f "$from" ] || { echo "no $from: run the end-to-end test first" >&2; exit 1; }
    cp "$from" "$to"
    echo "$to from $from"
done
