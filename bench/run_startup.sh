#!/usr/bin/env bash
# usage: run_startup.sh <build folder> [runs]
# Start-up in a real X server (Xvfb) with a window manager (openbox): from exec until the window
# is mapped, and the resident memory then, of the program, of the same widgets without its
# logic, and of a bare QMainWindow. The three take turns in one X server; each figure is the
# median of the runs (11 unless given). Runs with a HOME and XDG folders of its own. Then the
# program again with a small settings file and with one of 50 MB, which it must not load, taking
# turns in the same way.
set -euo pipefail
build=$(cd "$1" && pwd)
runs=${2:-11}
probe=$build/bench/quarn_startup_probe
work=$(mktemp -d "${TMPDIR:-/tmp}/quarn-startup.XXXXXX")
cleanup() {
    kill "${openbox_pid:-}" "${xvfb_pid:-}" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb LANG=C.UTF-8
unset LC_ALL LC_NUMERIC

Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >/dev/null 2>&1 &
openbox_pid=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done

# Two settings folders: a settings file of five lines, and one of 50 MB (the same lines, then a
# comment of 50 MB).
for size in small large; do
    mkdir -p "$work/config-$size/Quarn_UHF"
    printf '[FORM]\nLeft=100\nTop=100\nWidth=600\nHeight=500\n' >"$work/config-$size/Quarn_UHF/Settings.ini"
done
{ printf ';'; head -c $((50 * 1024 * 1024)) /dev/zero | tr '\0' 'x'; printf '\n'; } \
    >>"$work/config-large/Quarn_UHF/Settings.ini"

declare -A command=(
    [program]="$build/app/Quarn_RadioChannel"
    [widgets]="$build/bench/quarn_same_widgets"
    [bare]="$build/bench/quarn_same_widgets --bare"
    [small]="env XDG_CONFIG_HOME=$work/config-small $build/app/Quarn_RadioChannel"
    [large]="env XDG_CONFIG_HOME=$work/config-large $build/app/Quarn_RadioChannel"
)
order=(program widgets bare small large)
for name in "${order[@]}"; do $probe ${command[$name]} >/dev/null; done # caches warmed
for run in $(seq "$runs"); do
    for name in "${order[@]}"; do
        $probe ${command[$name]} >>"$work/$name"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
declare -A ms kib
for name in "${order[@]}"; do
    ms[$name]=$(cut -d' ' -f1 "$work/$name" | median)
    kib[$name]=$(cut -d' ' -f2 "$work/$name" | median)
    printf '%-8s exec to mapped %7.1f ms   resident %6.1f MB   (median of %d)\n' \
        "$name" "${ms[$name]}" "$(awk "BEGIN { print ${kib[$name]} / 1024 }")" "$runs"
done
printf 'program / same widgets: time %.2f (goal <= 1.15), memory %.2f (goal <= 1.10)\n' \
    "$(awk "BEGIN { print ${ms[program]} / ${ms[widgets]} }")" \
    "$(awk "BEGIN { print ${kib[program]} / ${kib[widgets]} }")"
printf 'settings of 50 MB / of five lines: time %.2f (goal <= 1.5), memory %.2f\n' \
    "$(awk "BEGIN { print ${ms[large]} / ${ms[small]} }")" \
    "$(awk "BEGIN { print ${kib[large]} / ${kib[small]} }")"
