#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest, as three
# presets of CMakePresets.json:
#   1. default: the normal build (unit, gui, e2e, package tests and a benchmark smoke run);
#   2. asan: the same suite built with AddressSanitizer, LeakSanitizer and UBSan;
#   3. fuzz: the libFuzzer targets, each for a short time (clang builds them).
# CTest options given to this script apply to the first suite, for example ./test.sh -L unit.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)

run_preset() {
    local preset=$1
    shift
    echo "=== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$jobs"
    ctest --preset "$preset" "$@"
}

run_preset default "$@"
[ $# -gt 0 ] && exit 0 # a chosen part of the suite: done
run_preset asan
run_preset fuzz
