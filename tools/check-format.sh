#!/usr/bin/env bash
# Checks that every C++ file of the repository is as clang-format lays it out with the
# project's .clang-format. Versions of clang-format lay some code out differently, so the check
# holds with the version the code is formatted with; another version says so and checks nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
formatted_with=14 # Debian 12's clang-format
major=$(clang-format --version | sed -n 's/.*version \([0-9][0-9]*\).*/\1/p' | head -n 1)
if [ "$major" != "$formatted_with" ]; then
    echo "format check: LEFT OUT, clang-format $major here; the code is laid out with" \
        "clang-format $formatted_with"
    exit 0
fi
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "format check: every C++ file as clang-format $formatted_with lays it out"
