#!/usr/bin/env bash
# The built program in a real X server (Xvfb) with a window manager (openbox), driven only by
# key presses through its real menus and file dialogs. Saves a screenshot of each step in the
# shots folder. Every wait is bounded; a step that does not happen fails with a message.
#
# usage: desktop_e2e.sh <program> <shots folder> <expected build number> <drag source>
#                       <close sender>
set -u
program=$1
shots=$2
build=$3
drag_source=$4
send_close=$5

source "$(dirname "$0")/lib.sh"
plan="$work/plans/plan.cfg"
mkdir -p "$work/plans"
at_place() { [ "$(outer_bounds "$window" | cut -d' ' -f1,2)" = "$1" ]; }
file_is() { [ -f "$1" ] && cmp -s "$1" <(printf '%b' "$2"); }

# through_dialog <keys> <dialog title> <path to type, or empty to accept the offered name>
through_dialog() {
    keys "$1"
    wait_until 30 "the dialog '$2' taking the focus" has_focus "^$2\$"
    if [ -n "$3" ]; then
        keys ctrl+a
        xdotool type --delay 30 "$3"
    fi
    keys Return
    wait_until 30 "the dialog '$2' closing" bash -c "! xdotool search --onlyvisible --name '^$2\$' | grep -q ."
    wait_until 30 "the main window taking the focus back" has_focus '^Quarn Radio Channel \(Build'
}
save_through_dialog() { through_dialog ctrl+s "Save to Frequency List File" "$1"; }
# The card's row of an entry: the entry, and on the line under it what the entry is.
pdf_has_entry() { pdftotext -layout "$1" - 2>/dev/null | grep -A1 "$2" | tail -n 1 | grep -q "$3"; }

usa="L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\nL4:461.1500,A\r\nL5:462.1250,A\r\n"
usa+="L6:462.3750,A\r\nL7:462.4000,A\r\nL8:464.5000,A\r\nL9:464.5500,A\r\nM1:464.6000,A\r\n"
usa+="M2:464.6250,A\r\nM3:464.6500,A\r\nM4:464.7000,A\r\nM5:464.7250,A\r\nM6:464.7500,A\r\n"
edited="L1:461.0250,A\r\nL2:462.5625,A\r\nL3:461.0750,A\r\nL4:461.1500,A\r\nL5:462.3750,A\r\n"
edited+="L6:462.4000,A\r\nL7:464.5000,A\r\nL8:464.5500,A\r\nL9:464.6000,A\r\nM1:464.6250,A\r\n"
edited+="M2:464.6500,A\r\nM3:464.7000,A\r\nM4:464.7250,A\r\nM5:464.7500,A\r\n"

step "starting Xvfb and openbox"
start_desktop

step "1: first start, USA Standard saved through the dialog"
start_program
read -r placed_left placed_top _ <<<"$(outer_bounds "$window")" # the window manager's choice
title=$(xdotool getwindowname "$window")
[[ "$title" == *"(Build $build)" ]] || fail "caption is '$title', expected it to end in '(Build $build)'"
import -window root "$shots/1-first-start.png"
frame=$(xwininfo -id "$window" -children | awk '/Parent window id/{print $4}')
import -window "$frame" "$shots/main-window.png"
save_through_dialog "$plan"
wait_until 30 "the USA Standard file" file_is "$plan" "$usa"
import -window root "$shots/1-saved.png"

step "2: typing, F2 and F4 while the cell editor is open, saved again"
keys Down Down ctrl+a
xdotool type --delay 30 "462.5625"
keys F2 Down Down Down ctrl+a
xdotool type --delay 30 "abc"
keys F4
import -window root "$shots/2-edited.png"
save_through_dialog ""
wait_until 30 "the moved and packed file" file_is "$plan" "$edited"
import -window root "$shots/2-saved.png"

step "2b: undo and redo with the cell editor open; entries marked as they are typed"
keys alt+c ctrl+z # the cleared table comes back
keys Down Down Down Down Down Down Down Down Down Down # channel 15, empty
xdotool type --delay 30 "abc"
keys Down
xdotool type --delay 30 "461.0250" # as channel 1 holds
keys Down
import -window "$frame" "$shots/marks.png"
keys ctrl+z ctrl+z # each cell's typing is one step
save_through_dialog ""
wait_until 30 "the file saved after Clear All and the typing were undone" file_is "$plan" "$edited"
keys ctrl+y ctrl+y # the typing again, and then its undo once more
keys ctrl+z ctrl+z
save_through_dialog ""
wait_until 30 "the file saved after redo and undo" file_is "$plan" "$edited"

step "3: Alt+X writes the settings; the next start comes back the same"
read -r left top width height <<<"$(outer_bounds "$window")"
keys alt+x
wait_until 30 "the program ending" program_ended
[ -f "$settings" ] || fail "no settings file at $settings"
for expected in "Left=$left" "Top=$top" "Width=$width" "Height=$height" "SettingsFN=$plan"; do
    grep -qx "$expected" "$settings" || fail "settings lack '$expected':$(printf '\n%s' "$(cat "$settings")")"
done
start_program
import -window root "$shots/3-second-start.png"
bounds_are() { [ "$(outer_bounds "$window")" = "$1" ]; }
poll 30 bounds_are "$left $top $width $height" ||
    fail "window came back at '$(outer_bounds "$window")', closed at '$left $top $width $height'"
save_through_dialog "" # the dialog offers the remembered file
wait_until 30 "the remembered list saved back unchanged" file_is "$plan" "$edited"

step "4: a read-only settings file keeps the window open"
chmod 444 "$settings"
keys alt+x
wait_until 30 "the error window taking the focus" has_focus '^Quarn Radio Channel$'
import -window root "$shots/4-error.png"
grep -q "Unable to write to $settings" "$work/program.log" || fail "the error was not 'Unable to write to $settings'"
program_running || fail "the program ended although the settings could not be written"
keys Return
wait_until 30 "the error window closing" bash -c "! xdotool search --onlyvisible --name '^Quarn Radio Channel$' | grep -q ."
has_window '^Quarn Radio Channel \(Build' || fail "the main window did not stay open"
focus_main_window
keys alt+x # Escape, like Return, keeps the window open
wait_until 30 "the error window taking the focus again" has_focus '^Quarn Radio Channel$'
keys Escape
wait_until 30 "the error window closing again" bash -c "! xdotool search --onlyvisible --name '^Quarn Radio Channel$' | grep -q ."
program_running || fail "Escape closed the program"
chmod 644 "$settings"
focus_main_window
keys alt+x
wait_until 30 "the program ending after write access came back" program_ended

step "5: a settings file with a top edge only leaves the left edge to the window manager"
printf '[FORM]\nTop=%d\n' $((placed_top + 40)) >"$settings"
start_program
wait_until 30 "the window at the remembered top and the window manager's left" \
    at_place "$placed_left $((placed_top + 40))"
import -window root "$shots/5-top-only.png"

step "6: a name typed without a suffix opens as typed"
printf 'L1:462.5625,A\r\n' >"$work/plans/myplan"
keys ctrl+o
wait_until 30 "the open dialog taking the focus" has_focus '^Open From Frequency List File$'
keys ctrl+a
xdotool type --delay 30 "$work/plans/myplan"
keys Return
wait_until 30 "the open dialog closing" bash -c "! xdotool search --onlyvisible --name '^Open From Frequency List File$' | grep -q ."
wait_until 30 "the main window taking the focus back" has_focus '^Quarn Radio Channel \(Build'
save_through_dialog "$work/plans/check.cfg"
wait_until 30 "the typed file read and saved again" file_is "$work/plans/check.cfg" 'L1:462.5625,A\r\n'

step "7: CHIRP CSV out and in, the channel card as PDF and printed"
through_dialog ctrl+e "Export CHIRP CSV File" "$work/plans/export.csv"
wait_until 30 "the CHIRP export" grep -q '^1,FRS 1,462.562500,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,12.50,,,,,,,' "$work/plans/export.csv"
printf 'Location,Name,Frequency,Tone,rToneFreq\r\n7,RPT,467.712500,Tone,100.0\r\n3,,462.550000,,88.5\r\n9,X,462.637500,,88.5\r\n' >"$work/plans/import.csv"
# The preview checks all three rows; Space unchecks the third, Return imports the other two.
keys ctrl+i
wait_until 30 "the import dialog taking the focus" has_focus '^Import CHIRP CSV File$'
keys ctrl+a
xdotool type --delay 30 "$work/plans/import.csv"
keys Return
wait_until 30 "the import preview taking the focus" has_focus '^Import CHIRP CSV: Choose Rows$'
keys Down Down space
import -window root "$shots/7-import-preview.png"
keys Return
wait_until 30 "the import preview closing" bash -c "! xdotool search --onlyvisible --name '^Import CHIRP CSV: Choose Rows$' | grep -q ."
wait_until 30 "the main window taking the focus back" has_focus '^Quarn Radio Channel \(Build'
save_through_dialog "$work/plans/imported.cfg"
wait_until 30 "the imported channels saved" file_is "$work/plans/imported.cfg" 'L1:462.5500,A\r\nL2:467.7125,A\r\n'
through_dialog ctrl+shift+p "Export Channel Card as PDF" "$work/plans/card.pdf"
wait_until 30 "the channel card as PDF" pdf_has_entry "$work/plans/card.pdf" '467.7125' 'FRS/GMRS 14'
pdftoppm -png -r 50 -singlefile "$work/plans/card.pdf" "$shots/card"
keys ctrl+p
wait_until 30 "the print dialog" has_window '^Print Channel Card$'
import -window root "$shots/7-print-dialog.png"
wait_until 30 "the print dialog taking the focus" has_focus '^Print Channel Card$'
keys Return # printed to the PDF file the dialog offers, named after the list file
wait_until 30 "the print dialog closing" bash -c "! xdotool search --onlyvisible --name '^Print Channel Card$' | grep -q ."
wait_until 30 "the printed channel card" pdf_has_entry "$HOME/imported.pdf" '467.7125' 'FRS/GMRS 14'

step "7b: File > Open Recent opens a list file opened or saved before"
# Newest first: imported.cfg, check.cfg, myplan, plan.cfg.
keys alt+f r
import -window root "$shots/7b-open-recent.png"
keys 2
save_through_dialog "$work/plans/from-recent.cfg"
wait_until 30 "the recent file opened" file_is "$work/plans/from-recent.cfg" 'L1:462.5625,A\r\n'

step "7c: a plan of services shows each entry's service"
services='L1:462.5625,A\r\nL2:446.0063,A\r\nL3:446.0325,A\r\nL4:162.4000,A\r\nL5:156.8000,A\r\n'
services+='L6:476.4250,A\r\nL7:149.0375,A\r\nL8:433.0750,A\r\nL9:151.8200,A\r\nM1:467.7250,A\r\n'
services+='M2:461.0250,A\r\n'
printf "$services" >"$work/plans/services.cfg"
through_dialog ctrl+o "Open From Frequency List File" "$work/plans/services.cfg"
save_through_dialog "$work/plans/services-saved.cfg"
wait_until 30 "the services plan opened" file_is "$work/plans/services-saved.cfg" "$services"
frame=$(xwininfo -id "$window" -children | awk '/Parent window id/{print $4}')
import -window "$frame" "$shots/services.png" || fail "no screenshot of the services plan"

step "7d: a name typed beside its frequency is there after a restart; lines pasted from the clipboard"
# to_channel_1: the first channel's frequency, from wherever the current cell is.
to_channel_1() { for _ in $(seq 27); do keys Up; done; }
companion_has() { [ -f "$1" ] && grep -qF "$(printf '%b' "$2")" "$1"; }
to_channel_1
keys Tab
xdotool type --delay 30 "Front desk"
keys Return
save_through_dialog "$work/plans/named.cfg"
wait_until 30 "the list file saved as before, without the name" file_is "$work/plans/named.cfg" "$services"
wait_until 30 "the name in the companion file" companion_has "$work/plans/named.cfg.channels" \
    'L1\t462.5625\tname=Front desk'
keys alt+x
wait_until 30 "the program ending" program_ended
start_program
frame=$(xwininfo -id "$window" -children | awk '/Parent window id/{print $4}')
import -window "$frame" "$shots/names.png" || fail "no screenshot of the named plan"
printf '462.5875\tSecond\n462.6125\n462.6375\n' | xclip -selection clipboard
to_channel_1
keys Down ctrl+v
save_through_dialog "$work/plans/pasted.cfg"
pasted='L1:462.5625,A\r\nL2:462.5875,A\r\nL3:462.6125,A\r\nL4:462.6375,A\r\nL5:156.8000,A\r\n'
pasted+='L6:476.4250,A\r\nL7:149.0375,A\r\nL8:433.0750,A\r\nL9:151.8200,A\r\nM1:467.7250,A\r\n'
pasted+='M2:461.0250,A\r\n'
wait_until 30 "three lines pasted from channel 2 on" file_is "$work/plans/pasted.cfg" "$pasted"
wait_until 30 "the name typed before the restart" companion_has "$work/plans/pasted.cfg.channels" \
    'L1\t462.5625\tname=Front desk'
wait_until 30 "the name pasted with its frequency" companion_has "$work/plans/pasted.cfg.channels" \
    'L2\t462.5875\tname=Second'
to_channel_1

step "7e: one tone for three selected channels, saved, and in the Tones column after a restart"
keys shift+Down shift+Down ctrl+t
wait_until 30 "the dialog for three channels" xdotool search --onlyvisible --name '^Channel Settings: 3 channels$'
keys Tab Tab Down Down Return # Tone squelch: TSQL
wait_until 30 "the dialog closing" bash -c "! xdotool search --onlyvisible --name '^Channel Settings: 3 channels$' | grep -q ."
save_through_dialog "$work/plans/toned.cfg"
for line in 'L1\t462.5625\tname=Front desk\ttone=TSQL' 'L2\t462.5875\tname=Second\ttone=TSQL' \
    'L3\t462.6125\ttone=TSQL'; do
    wait_until 30 "a tone in the companion file: $line" companion_has "$work/plans/toned.cfg.channels" "$line"
done
keys alt+v t # View > Tones
keys alt+x
wait_until 30 "the program ending" program_ended
wait_until 30 "the Tones column remembered" grep -qx 'Columns=tones' "$settings"
start_program # the plan read again, its tones in the column the settings show
frame=$(xwininfo -id "$window" -children | awk '/Parent window id/{print $4}')
import -window "$frame" "$shots/tones.png" || fail "no screenshot of the Tones column"
to_channel_1 # where the steps after this one begin

step "8: files dragged onto the window open or import"
# drag_onto_window <file>: a real drag from a small source window, released over the table.
# The source reports what became of each drag; a gesture the drag protocol missed (its answers
# come with each move, and a busy machine can be slow with them) is made again. The source
# stays until the program has taken the file, which a saved file shows.
drag_onto_window() {
    : >"$work/drag.log"
    "$drag_source" "$1" >>"$work/drag.log" 2>&1 &
    drag_pid=$!
    pids+=("$drag_pid")
    wait_until 30 "the drag source" has_window '^Quarn drag source$'
    local attempt
    for attempt in 1 2 3 4 5; do
        drag_gesture
        poll 10 grep -q '^dropped$' "$work/drag.log" && return
    done
    fail "no drag reached the window in 5 tries: $(cat "$work/drag.log")"
}
# The pointer moves in steps with pauses, as a hand does.
drag_gesture() {
    local source X Y
    source=$(xdotool search --onlyvisible --name '^Quarn drag source$' | head -n 1)
    eval "$(xdotool getwindowgeometry --shell "$source")"
    xdotool mousemove $((X + 50)) $((Y + 50))
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    for _ in 1 2 3 4 5 6; do xdotool mousemove_relative 30 20; sleep 0.15; done
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove $((X + 200)) $((Y + 200))
    sleep 0.5
    xdotool mousemove $((X + 210)) $((Y + 210))
    sleep 0.5
    xdotool mouseup 1
}
drag_done() { # once the program has shown that it took the file
    kill "$drag_pid" 2>/dev/null
    wait "$drag_pid" 2>/dev/null
}
printf 'L1:463.0000,A\r\n' >"$work/plans/dropped.cfg"
drag_onto_window "$work/plans/dropped.cfg"
focus_main_window
save_through_dialog "$work/plans/after-drop.cfg"
wait_until 30 "the dropped list file opened" file_is "$work/plans/after-drop.cfg" 'L1:463.0000,A\r\n'
drag_done
printf 'Location,Frequency\r\n1,464.000000\r\n' >"$work/plans/dropped.csv"
drag_onto_window "$work/plans/dropped.csv"
wait_until 30 "the import preview of the dropped file" has_window '^Import CHIRP CSV: Choose Rows$'
xdotool windowactivate "$(xdotool search --onlyvisible --name '^Import CHIRP CSV: Choose Rows$' | head -n 1)"
wait_until 30 "the import preview taking the focus" has_focus '^Import CHIRP CSV: Choose Rows$'
keys Return
focus_main_window
save_through_dialog "$work/plans/after-drop.cfg"
wait_until 30 "the dropped CSV file imported" file_is "$work/plans/after-drop.cfg" 'L1:464.0000,A\r\n'
drag_done

step "9: closing with a change that is in no file asks first"
keys Down
xdotool type --delay 30 "462.7125"
keys alt+x
wait_until 30 "the close question taking the focus" has_focus '^Quarn Radio Channel$'
import -window root "$shots/9-close-question.png"
# A second close request, sent straight to the main window while the question is open, waits
# for the answer: it reaches the program before the key that answers.
"$send_close" "$window" || fail "the close request could not be sent"
keys Escape # Cancel: the window stays
wait_until 30 "the close question closing" bash -c "! xdotool search --onlyvisible --name '^Quarn Radio Channel$' | grep -q ."
program_running || fail "a close request during the close question, or Escape on it, closed the program"
focus_main_window
keys alt+x
wait_until 30 "the close question again" has_focus '^Quarn Radio Channel$'
keys Return # Save, through the Save dialog
wait_until 30 "the save dialog" has_focus '^Save to Frequency List File$'
"$send_close" "$window" || fail "the close request could not be sent" # ignored: Save is open
keys ctrl+a
xdotool type --delay 30 "$work/plans/on-close.cfg"
keys Return
wait_until 30 "the program ending after the save" program_ended
wait_until 30 "the plan saved on closing" file_is "$work/plans/on-close.cfg" 'L1:464.0000,A\r\nL2:462.7125,A\r\n'

step "10: ended by SIGTERM with a change in no file: settings written, the plan offered back"
recovery="$(dirname "$settings")/Recovery.ini"
rm -f "$settings"
start_program
keys Down Down
xdotool type --delay 30 "462.6375"
keys Return alt+x # the close question shows that the change was taken; SIGTERM comes during it
wait_until 30 "the close question" has_focus '^Quarn Radio Channel$'
kill -TERM "$program_pid"
wait_until 30 "the program ending on SIGTERM" program_ended
wait_until 30 "the settings written on SIGTERM" grep -q '^SettingsFN=' "$settings"
wait_until 30 "the unsaved plan kept" grep -q '^Channel3=462.6375' "$recovery"
start_program_unfocused
wait_until 30 "the offer of the kept plan" has_focus '^Quarn Radio Channel$'
import -window root "$shots/10-offer.png"
keys Return # Yes
wait_until 30 "the kept copy gone" bash -c "[ ! -e '$recovery' ]"
focus_main_window
keys alt+x # unsaved again: asked
wait_until 30 "the close question after recovery" has_focus '^Quarn Radio Channel$'
keys Return # Save, through the Save dialog
wait_until 30 "the save dialog" has_focus '^Save to Frequency List File$'
keys ctrl+a
xdotool type --delay 30 "$work/plans/recovered.cfg"
keys Return
wait_until 30 "the program ending after the save" program_ended
wait_until 30 "the recovered plan saved" grep -q '^L3:462.6375,A' "$work/plans/recovered.cfg"

step "11: a CHIRP CSV opened with the program is an import over the window that Undo takes back"
printf 'Location,Name,Frequency\r\n1,PMR1,446.006250\r\n' >"$work/plans/EU PMR.csv"
program_arguments=(-- "$work/plans/EU PMR.csv")
start_program_unfocused
program_arguments=()
wait_until 30 "the import preview over the window" has_focus '^Import CHIRP CSV: Choose Rows$'
import -window root "$shots/11-import-at-start.png"
keys Return
wait_until 30 "the main window taking the focus" has_focus '^Quarn Radio Channel \(Build'
keys alt+x # the import is in no file: asked
wait_until 30 "the close question after the import" has_focus '^Quarn Radio Channel$'
keys Escape
wait_until 30 "the main window taking the focus back" has_focus '^Quarn Radio Channel \(Build'
keys ctrl+z alt+x # the plan shown at start is back, and in its file: no question
wait_until 30 "the program ending without a question" program_ended

# A sanitizer build reports into the program's output; any report is a failure.
if grep -qE 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$work/program.log"; then
    fail "the program's sanitizer reported a fault"
fi
echo "1 passed, 0 failed"
