#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest:
#   1. the normal build (unit, gui, e2e, package tests and a benchmark smoke run);
#   2. the same suite built with AddressSanitizer, LeakSanitizer and UBSan;
#   3. the libFuzzer targets, each for a short time (clang builds them).
# CTest options given to this script apply to the first suite, for example ./test.sh -L unit.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
jobs=$(nproc)

echo "=== normal build"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --timeout 600 "$@"
[ $# -gt 0 ] && exit 0 # a chosen part of the suite: done

echo "=== sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQUARN_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
(
    source tests/sanitizers/env.sh
    ctest --test-dir build-asan --output-on-failure --timeout 900 -LE bench
)

echo "=== fuzzing"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DQUARN_FUZZ=ON >/dev/null
cmake --build build-fuzz --parallel "$jobs"
ctest --test-dir build-fuzz --output-on-failure --timeout 600
