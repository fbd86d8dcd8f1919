#!/usr/bin/env bash
# usage: run_fuzzer.sh <fuzzer> <seed corpus> <artifact folder>
# Runs the fuzzer for QUARN_FUZZ_SECONDS (default 20) on a scratch copy of the seeds, so the
# kept corpus only changes when someone adds to it on purpose.
set -u
fuzzer=$1 seeds=$2 artifacts=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/quarn-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$artifacts" "$work/corpus"
export HOME="$work" TMPDIR="$work"
"$fuzzer" -max_total_time="${QUARN_FUZZ_SECONDS:-20}" -timeout=10 -rss_limit_mb=2048 \
    -max_len=8192 -print_final_stats=1 -artifact_prefix="$artifacts/$(basename "$fuzzer")-" \
    "$work/corpus" "$seeds"
