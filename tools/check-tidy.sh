#!/usr/bin/env bash
# Checks the program's sources (app/ and support/, the POSIX side) with clang-tidy and the
# project's .clang-tidy, against build/compile_commands.json, which ./test.sh's default build
# writes: a warning fails the check. Versions of clang-tidy bring other checks within the same
# groups, so the check holds with the version the code is kept clean with; another version says
# so and checks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
kept_with=14 # Debian 12's clang-tidy
major=$(clang-tidy --version | sed -n 's/.*version \([0-9][0-9]*\).*/\1/p' | head -n 1)
if [ "$major" != "$kept_with" ]; then
    echo "tidy check: LEFT OUT, clang-tidy $major here; the code is kept clean with" \
        "clang-tidy $kept_with"
    exit 0
fi
[ -f build/compile_commands.json ] ||
    { echo "tidy check: no build/compile_commands.json: run ./test.sh first" >&2; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
git ls-files -z -- 'app/*.cpp' 'support/*.cpp' | grep -zv '_win\.cpp$' |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy -p build --quiet >"$log" 2>/dev/null || status=$?
if [ "$status" -ne 0 ] || grep -q -E '(warning|error):' "$log"; then
    cat "$log"
    echo "tidy check: FAILED"
    exit 1
fi
echo "tidy check: app/ and support/ clean under clang-tidy $kept_with"
