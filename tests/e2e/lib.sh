# What the end-to-end tests share: a work folder with its own HOME and XDG folders, Xvfb with
# openbox, bounded waits, the program started and focused, its window's outer bounds as the X
# server has them, and key presses. Sourced after setting `program` and `shots`.

mkdir -p "$shots" && rm -f "$shots"/*.png
work=$(mktemp -d "${TMPDIR:-/tmp}/quarn-e2e.XXXXXX")
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
settings="$XDG_CONFIG_HOME/${QUARN_SETTINGS_FOLDER:?set by CTest, from CMakeLists.txt}/Settings.ini"
pids=()

cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$shots/failure.png" 2>/dev/null
    [ -f "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
    exit 1
}
step() { echo "== $*"; }

# poll <seconds> <command...>: runs the command until it succeeds; false when it never did.
poll() {
    local end=$((SECONDS + $1))
    shift
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -ge $end ] && return 1
        sleep 0.2
    done
}

# wait_until <seconds> <what> <command...>: polls the command and fails the test when it never
# succeeds.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    poll "$seconds" "$@" || fail "$what did not happen within ${seconds}s"
}

main_window() { xdotool search --onlyvisible --name '^Quarn Radio Channel \(Build' | head -n 1; }
has_window() { [ -n "$(xdotool search --onlyvisible --name "$1" | head -n 1)" ]; }
# The window whose title matches has the keyboard focus, so the next keys go to it.
has_focus() {
    local focused
    focused=$(xdotool getwindowfocus 2>/dev/null) || return 1
    xdotool search --onlyvisible --name "$1" | grep -qx "$focused"
}
program_running() { kill -0 "$program_pid" 2>/dev/null; }
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# The window's outer bounds: its client area (as xwininfo reports it) plus the frame the window
# manager drew (_NET_FRAME_EXTENTS).
outer_bounds() {
    local id=$1 x y width height left top right bottom
    read -r x y width height <<<"$(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print x, y, w, h}')"
    IFS=, read -r left right top bottom <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS |
        sed -n 's/.*= //p' | tr -d ' ')"
    left=${left:-0} top=${top:-0} right=${right:-0} bottom=${bottom:-0}
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

start_program() {
    start_program_unfocused
    focus_main_window
}
# Started, and its window there, whatever box of its own has the focus.
program_arguments=()
start_program_unfocused() {
    "$program" "${program_arguments[@]}" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    wait_until 30 "the main window" has_window '^Quarn Radio Channel \(Build'
    window=$(main_window)
}

focus_main_window() {
    xdotool windowactivate "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
    wait_until 30 "the main window taking the focus" has_focus '^Quarn Radio Channel \(Build'
}

# Keys go into the X server's queue in order, and the program takes them in that order; what
# they do is checked by waiting for its result, never by sleeping.
keys() { xdotool key --delay 60 "$@"; }

start_desktop() {
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    wait_until 30 "Xvfb" test -s "$work/display"
    export DISPLAY=":$(head -n 1 "$work/display")"
    start_window_manager
}

start_window_manager() {
    openbox >>"$work/openbox.log" 2>&1 &
    openbox_pid=$!
    pids+=("$openbox_pid")
    wait_until 30 "openbox" window_manager_running
}

# The root window names a check window of the window manager's, and that window exists.
window_manager_check_window() { xprop -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # //p'; }
window_manager_running() {
    local check_window
    check_window=$(window_manager_check_window)
    [ -n "$check_window" ] && ! window_gone "$check_window"
}

# The window manager has ended when its process has and the check window it named on the root
# window is gone. The root's _NET_SUPPORTING_WM_CHECK property itself may outlive it: some
# openbox versions leave it behind when they end.
stop_window_manager() {
    local check_window
    check_window=$(window_manager_check_window)
    kill "$openbox_pid"
    wait_until 30 "openbox ending" program_gone "$openbox_pid"
    wait "$openbox_pid" 2>/dev/null || true
    [ -z "$check_window" ] ||
        wait_until 30 "openbox's check window going" window_gone "$check_window"
}
program_gone() { ! kill -0 "$1" 2>/dev/null || [[ $(ps -o stat= -p "$1") == Z* ]]; }
window_gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
