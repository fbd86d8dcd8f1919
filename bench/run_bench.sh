#!/usr/bin/env bash
# usage: run_bench.sh <quarn_bench> smoke|full
#   smoke: a short pass that shows the benchmarks and the start-up probe run (./test.sh does
#          this); its figures mean nothing and nothing about time is checked;
#   full:  the figures for the README (takes several minutes and about 1 GB of disk).
set -euo pipefail
bench=$1
mode=${2:-smoke}
build=$(cd "$(dirname "$bench")/.." && pwd)
here=$(dirname "$0")
if [ "$mode" = full ]; then
    QT_QPA_PLATFORM=offscreen "$bench" --benchmark_min_time=1 --benchmark_repetitions=3 \
        --benchmark_report_aggregates_only=true
    QT_QPA_PLATFORM=offscreen "$bench" --memory-mb=500
    "$here/run_startup.sh" "$build" 11
else
    QT_QPA_PLATFORM=offscreen "$bench" --benchmark_min_time=0.01
    QT_QPA_PLATFORM=offscreen "$bench" --memory-mb=20
    "$here/run_startup.sh" "$build" 1
fi
