#!/usr/bin/env bash
# usage: run_bench.sh <quarn_bench> smoke|full
#   smoke: a short pass that shows the benchmarks run (./test.sh does this);
#   full:  the figures for the README (takes several minutes and about 1 GB of disk).
set -euo pipefail
bench=$1
mode=${2:-smoke}
export QT_QPA_PLATFORM=offscreen
if [ "$mode" = full ]; then
    "$bench" --benchmark_min_time=1 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
    "$bench" --memory-mb=500
else
    "$bench" --benchmark_min_time=0.01
    "$bench" --memory-mb=20
fi
