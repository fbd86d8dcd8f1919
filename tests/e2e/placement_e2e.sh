#!/usr/bin/env bash
# The window lands exactly where its settings place it, start after start, on a loaded machine:
# the built program in Xvfb with openbox, started many times at several places (one of them
# off the screen's bottom and right edges, so that it must be fitted), with both cores kept
# busy. Each start is measured as the X server has the window (its client area less the frame
# openbox drew) and must come to the asked bounds and stay there; the settings written at close
# must say the same.
#
# usage: placement_e2e.sh <program> <shots folder> [starts per place]
set -u
program=$1
shots=$2
starts=${3:-8}

source "$(dirname "$0")/lib.sh"

framed() { xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '= '; }
# The window's bounds are the expected ones, measured five times in a row a fifth of a second
# apart: a window that passes through the place on its way elsewhere does not count.
settled_at() {
    local sample
    for sample in 1 2 3 4 5; do
        [ "$(outer_bounds "$window")" = "$1" ] || return 1
        sleep 0.2
    done
}

start_desktop
step "keeping both cores busy"
for _ in 1 2; do
    (while :; do :; done) &
    pids+=($!)
done

# place <settings left top width height> <expected left top width height>
places=(
    "100 100 600 500|100 100 600 500"
    "40 300 700 520|40 300 700 520"
    "1000 800 600 500|680 524 600 500" # fitted at the bottom and right edges of 1280x1024
)
for place in "${places[@]}"; do
    asked=${place%|*}
    expected=${place#*|}
    read -r left top width height <<<"$asked"
    for start in $(seq 1 "$starts"); do
        step "settings $asked, start $start of $starts: expecting $expected"
        mkdir -p "$(dirname "$settings")"
        printf '[FORM]\nLeft=%d\nTop=%d\nWidth=%d\nHeight=%d\n' \
            "$left" "$top" "$width" "$height" >"$settings"
        start_program
        wait_until 30 "the window's frame" framed
        poll 20 settled_at "$expected" ||
            fail "start $start with settings '$asked' came to '$(outer_bounds "$window")', expected '$expected'"
        keys alt+x
        wait_until 30 "the program ending" program_ended
        read -r want_left want_top want_width want_height <<<"$expected"
        for key in "Left=$want_left" "Top=$want_top" "Width=$want_width" "Height=$want_height"; do
            grep -qx "$key" "$settings" ||
                fail "settings after start $start lack '$key':$(printf '\n%s' "$(cat "$settings")")"
        done
    done
done
import -window root "$shots/placement-last.png" 2>/dev/null
echo "1 passed, 0 failed"
