#!/usr/bin/env bash
# usage: run_fuzzer.sh <fuzzer> <seed corpus> <artifact folder>
#
# In the test suite (QUARN_FUZZ_SECONDS unset) the result is the same on every run of the same
# code: every input of the kept corpus is replayed once, then the fuzzer makes a fixed number of
# runs (QUARN_FUZZ_RUNS, 20000 by default) from a fixed seed. With QUARN_FUZZ_SECONDS set it
# explores instead: a random seed, for that many seconds.
#
# The fuzzer works on a scratch copy of the seeds, so the kept corpus only changes when someone
# adds to it on purpose. A failing input is left in the artifact folder.
set -u
fuzzer=$1 seeds=$2 artifacts=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quarn-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts" "$work/corpus"
export HOME="$work" TMPDIR="$work" QT_HASH_SEED=0
common=(-timeout=10 -rss_limit_mb=2048 -max_len=8192
        -artifact_prefix="$artifacts/$(basename "$fuzzer")-")

if [ -n "${QUARN_FUZZ_SECONDS:-}" ]; then
    exec "$fuzzer" "${common[@]}" -max_total_time="$QUARN_FUZZ_SECONDS" -print_final_stats=1 \
        "$work/corpus" "$seeds"
fi

echo "== replaying $(find "$seeds" -type f | wc -l) kept inputs"
find "$seeds" -type f -print0 | sort -z | xargs -0 "$fuzzer" "${common[@]}" || exit 1
echo "== ${QUARN_FUZZ_RUNS:-20000} runs from seed 1"
"$fuzzer" "${common[@]}" -seed=1 -runs="${QUARN_FUZZ_RUNS:-20000}" -print_final_stats=1 \
    "$work/corpus" "$seeds"
