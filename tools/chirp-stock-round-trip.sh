#!/bin/bash
# Runs the sample files' round trip (import, Save, a new reading, export, read back as CHIRP
# reads a CSV) on other programs' CSV files, such as CHIRP's stock lists, which stay out of
# tests/data/. Usage: tools/chirp-stock-round-trip.sh FOLDER [BUILD]; FOLDER holds the .csv
# files, BUILD is the build folder (build). Each file is a case; what it holds that the plan
# cannot take is told, and every row taken must come back the same.
set -euo pipefail
folder=${1:?usage: $0 FOLDER [BUILD]}
build=${2:-build}
test_program="$build/tests/test_SampleFiles"
[ -x "$test_program" ] || { echo "no $test_program: build first" >&2; exit 2; }
cases=$(mktemp -d)
trap 'rm -rf "$cases"' EXIT
shopt -s nullglob
for csv in "$folder"/*.csv; do
    name=$(basename "$csv" .csv | tr -c 'A-Za-z0-9\n' '-')
    mkdir -p "$cases/$name"
    cp "$csv" "$cases/$name/rows.csv"
done
mkdir -p "$cases/.home"
HOME="$cases/.home" XDG_CONFIG_HOME="$cases/.home" QUARN_ROUND_TRIP_CASES="$cases" \
    "$test_program" savedReadAndExportedGiveTheSameMemories
