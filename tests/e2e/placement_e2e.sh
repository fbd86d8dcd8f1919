#!/usr/bin/env bash
# The window lands exactly where its settings place it, start after start, on a loaded machine:
# the built program in Xvfb with openbox, started many times at several places (one of them
# off the screen's bottom and right edges, so that it must be fitted), with both cores kept
# busy. Each start is measured as the X server has the window (its client area less the frame
# openbox drew) and must come to the asked bounds and stay there; the settings written at close
# must say the same.
#
# usage: placement_e2e.sh <program> <shots folder> <set_wm_check> [starts per place]
set -u
program=$1
shots=$2
set_wm_check=$3
starts=${4:-8}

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

# Started before any window manager, moved by the user, then framed by a window manager that
# starts later: the window stays where the user put it.
client_at() { # the client area's corner, as the X server has it
    [ "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} END {print x, y}')" = "$1" ]
}
stays_near_the_users_place() {
    local sample left top
    for sample in 1 2 3 4 5; do
        read -r left top _ <<<"$(outer_bounds "$window")"
        [ "$left" -ge 550 ] && [ "$top" -ge 350 ] || return 1
        sleep 0.2
    done
}
step "no window manager at the start: the user's move outlives the one that starts later"
gone_check_window=$(window_manager_check_window)
stop_window_manager
# Debian 12's openbox leaves the root's _NET_SUPPORTING_WM_CHECK behind, naming its check window
# that is gone; others remove it. Left behind here every time, so that the step asks the same
# of the program on every run: a property naming a window that is gone is no window manager.
"$set_wm_check" "$gone_check_window" >"$work/set_wm_check.out" &
pids+=($!)
wait_until 30 "the gone check window named on the root window" grep -q set "$work/set_wm_check.out"
[ "$(window_manager_check_window)" = "$gone_check_window" ] ||
    fail "the root window names '$(window_manager_check_window)', not '$gone_check_window'"
printf '[FORM]\nLeft=100\nTop=100\nWidth=600\nHeight=500\n' >"$settings"
start_program
wait_until 30 "the window at its place" client_at "100 100"
xdotool windowmove "$window" 600 400
wait_until 30 "the window where the user moved it" client_at "600 400"
start_window_manager
wait_until 30 "the window's frame" framed
poll 20 stays_near_the_users_place ||
    fail "the window went back to '$(outer_bounds "$window")' once the window manager framed it"
import -window root "$shots/placement-late-window-manager.png" 2>/dev/null
focus_main_window
keys alt+x
wait_until 30 "the program ending" program_ended
echo "1 passed, 0 failed"
