#!/usr/bin/env bash
# The Windows packages under Wine in a real X server (Xvfb with openbox), driven by keys:
#   1. every DLL that the zip's exe and plugins import is in the zip or part of Windows
#      (read with objdump, not listed by hand);
#   2. quarn-plan.exe converts a plan; the exe starts from the unpacked zip alone and its
#      window maps with its caption;
#   3. the installer installs silently (/S) and registers its uninstaller;
#   4. the installed program saves the USA Standard list through its Save dialog to a typed
#      path, Alt+X writes the settings file in the prefix's AppData\Local\<settings folder>, and a
#      second start reads it back (same place and size, same list file);
#   5. a list file named on the command line opens; Help > About shows; Print without a
#      printer says so; a CHIRP CSV named after "--" (as the file types open it) is imported
#      over the window as one step that Undo takes back; a dark desktop gives a dark window;
#   6. the uninstaller removes the program and the file types it registered.
# usage: e2e_wine.sh <prefix> <zip> <setup.exe> <shots folder> <expected build number>
set -u
prefix=$1
zip=$2
setup=$3
shots=$4
build=$5
program=unused
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../../tools/windows/dlls.sh"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset QT_QPA_PLATFORM
# The offscreen tests before this one leave Wine's server and desktop process running a few
# seconds, without an X display: a window made through them never maps. Start afresh.
wineserver -k 2>/dev/null
wineserver -w
appdata=$(ls -d "$prefix"/drive_c/users/*/AppData/Local | grep -v /Public/ | head -n 1)
settings_folder="$appdata/${QUARN_SETTINGS_FOLDER:?set by CTest, from CMakeLists.txt}"
settings_win="$settings_folder/Settings.ini"
rm -rf "$settings_folder"
title='^Quarn Radio Channel \(Build '"$build"'\)$'

wine_program() { # wine_program <exe> [<argument>...]: starts it in the background, focused
    wine_program_unfocused "$@"
    xdotool windowactivate "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
    wait_until 30 "the main window taking the focus" has_focus "$title"
}
wine_program_unfocused() { # the same, for a program that opens a box of its own at start
    wine "$@" >>"$work/program.log" 2>&1 &
    program_pid=$!
    pids+=("$program_pid")
    wait_until 60 "the main window" has_window "$title"
    window=$(xdotool search --onlyvisible --name "$title" | head -n 1)
}
closed() { ! xdotool search --onlyvisible --name "$title" | grep -q .; }
# Wine's own file dialog does not hand the focus back to the window under openbox: given back.
focus_back() {
    xdotool windowactivate "$window" >/dev/null 2>&1 || xdotool windowfocus "$window"
    wait_until 30 "the main window taking the focus back" has_focus "$title"
}
close_program() {
    keys alt+x
    wait_until 30 "the window closing" closed
    wait_until 30 "the program ending" program_ended
    wineserver -w
}

step "1: the zip holds every DLL its programs import"
unpacked=$work/zip
mkdir -p "$unpacked" && unzip -q "$zip" -d "$unpacked"
app=$unpacked/Quarn_RadioChannel
[ -f "$app/Quarn_RadioChannel.exe" ] || fail "the zip has no Quarn_RadioChannel/Quarn_RadioChannel.exe"
for file in "$app"/*.exe "$app"/*.dll "$app"/*/*.dll; do
    while read -r dll; do
        is_system_dll "$dll" && continue
        [ -n "$(find "$app" -maxdepth 1 -iname "$dll")" ] ||
            fail "$(basename "$file") imports $dll, which is not in the zip"
    done < <(imports "$file")
done
[ -f "$app/quarn-plan.exe" ] || fail "the zip has no Quarn_RadioChannel/quarn-plan.exe"
for plugin in platforms/qwindows.dll styles/qmodernwindowsstyle.dll; do
    [ -f "$app/$plugin" ] || fail "the zip has no $plugin"
done
for carried in README.txt doc/user-guide.html "licenses/Quarn Radio Channel.txt" \
    licenses/Qt/LGPL-3.0.txt licenses/Qt/GPL-3.0.txt licenses/Qt/SOURCE.txt \
    licenses/Qt/build-qt68-mingw.sh licenses/Qt/third-party.txt \
    licenses/Qt/third-party-licenses/Zlib.txt licenses/MinGW-w64/GCC-runtime.txt \
    licenses/MinGW-w64/mingw-w64-and-winpthreads.txt; do
    [ -s "$app/$carried" ] || fail "the zip has no $carried"
done
grep -q 'GCC RUNTIME LIBRARY EXCEPTION' "$app/licenses/MinGW-w64/GCC-runtime.txt" ||
    fail "the GCC runtime's notice has no runtime library exception"
grep -q 'qt6-base, version 6.8.2+dfsg' "$app/licenses/Qt/SOURCE.txt" ||
    fail "SOURCE.txt does not name the Qt source: $(cat "$app/licenses/Qt/SOURCE.txt")"
# The code of others inside Qt's DLLs, each with its notice.
for library in PCRE2 'Data Compression Library (zlib)' 'Freetype 2' HarfBuzz LibPNG; do
    grep -q "^$library" "$app/licenses/Qt/third-party.txt" ||
        fail "third-party.txt has no notice of $library"
done
# Texts for Notepad: CR LF line ends.
for text in "$app/README.txt" "$app/licenses/Qt/SOURCE.txt" "$app/licenses/Qt/third-party.txt"; do
    [ "$(grep -c $'\r$' "$text")" = "$(wc -l <"$text")" ] || fail "$text has lines without CR LF"
done
# Nothing shipped carries debugging sections; the C++ runtime is its stripped size.
for file in "$app"/*.exe "$app"/*.dll "$app"/*/*.dll; do
    x86_64-w64-mingw32-objdump -h "$file" | grep -q '\.debug_' && fail "$file has debugging sections"
done
[ "$(stat -c %s "$app/libstdc++-6.dll")" -lt 4000000 ] || fail "libstdc++-6.dll is not stripped"

step "starting Xvfb and openbox"
start_desktop

step "1b: the command line converts a plan, opening no window"
printf 'L1:462.5625,A\r\n' >"$work/cli.cfg"
wine "$app/quarn-plan.exe" convert "Z:$(echo "$work/cli.cfg" | tr / '\\')" \
    "Z:$(echo "$work/cli.csv" | tr / '\\')" >"$work/cli.log" 2>&1 ||
    fail "quarn-plan.exe failed: $(cat "$work/cli.log")"
grep -q '^1,FRS 1,462.562500,' "$work/cli.csv" || fail "quarn-plan.exe wrote no CSV: $(cat "$work/cli.log")"

step "2: the exe starts from the unpacked zip alone"
wine_program "$app/Quarn_RadioChannel.exe"
import -window root "$shots/win-1-from-zip.png"
close_program
rm -rf "$settings_folder"

step "3: the installer installs silently"
wine "$setup" /S >>"$work/program.log" 2>&1
wineserver -w
installed="$prefix/drive_c/Program Files/Quarn Radio Channel"
[ -f "$installed/Quarn_RadioChannel.exe" ] || fail "nothing installed in $installed"
[ -f "$installed/Uninstall.exe" ] || fail "no uninstaller in $installed"
# registry_has <pattern> <key> [<reg query option>...]: the key's value matches. A query is
# tried again for a while: once, on a loaded machine, the query for .cfg found nothing after
# the installer had ended, where the same installer's key was there on every later run.
registry_has() {
    local pattern=$1
    shift
    wine reg query "$@" 2>/dev/null | grep -q "$pattern"
}
wait_until 30 "the uninstaller's registration" registry_has 'Quarn Radio Channel' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QuarnRadioChannel' /v DisplayName
classes='HKLM\Software\Classes'
wait_until 30 ".frq opening with the program" registry_has 'Quarn.RadioChannel.FrequencyList' \
    "$classes\.frq" /ve
for extension in .cfg .csv; do
    wait_until 30 "$extension's Open with entry" registry_has 'Quarn.RadioChannel.FrequencyList' \
        "$classes\\$extension\\OpenWithProgids"
    wine reg query "$classes\\$extension" /ve 2>/dev/null | grep -q 'Quarn.RadioChannel' &&
        fail "$extension opens with the program by default"
done

step "4: the installed program saves through its dialog and remembers it"
wine_program "$installed/Quarn_RadioChannel.exe"
plan_win="Z:$(echo "$work/plan.cfg" | tr / '\\')"
keys ctrl+s
wait_until 30 "the save dialog taking the focus" has_focus '^Save to Frequency List File$'
keys End shift+Home # the native dialog: Ctrl+A does not select its name field
xdotool type --delay 30 "$plan_win"
keys Return
usa="L1:461.0250,A\r\nL2:461.0750,A\r\nL3:461.1000,A\r\nL4:461.1500,A\r\nL5:462.1250,A\r\n"
usa+="L6:462.3750,A\r\nL7:462.4000,A\r\nL8:464.5000,A\r\nL9:464.5500,A\r\nM1:464.6000,A\r\n"
usa+="M2:464.6250,A\r\nM3:464.6500,A\r\nM4:464.7000,A\r\nM5:464.7250,A\r\nM6:464.7500,A\r\n"
wait_until 30 "the USA Standard list saved" bash -c "cmp -s '$work/plan.cfg' <(printf '%b' '$usa')"
import -window root "$shots/win-2-saved.png"
focus_back
close_program
[ -f "$settings_win" ] || fail "no settings file at $settings_win"
grep -qxF "SettingsFN=$plan_win"$'\r' "$settings_win" || grep -qxF "SettingsFN=$plan_win" "$settings_win" ||
    fail "the settings file does not name $plan_win: $(cat "$settings_win")"
first=$(grep -E '^(Left|Top|Width|Height)=' "$settings_win")

wine_program "$installed/Quarn_RadioChannel.exe"
close_program
second=$(grep -E '^(Left|Top|Width|Height)=' "$settings_win")
[ "$first" = "$second" ] || fail "the second start moved the window: '$first' then '$second'"
grep -qF "SettingsFN=$plan_win" "$settings_win" || fail "the second start lost the list file"

step "5: a file on the command line, Help > About, Print without a printer"
printf 'L1:446.0063,A\r\n' >"$work/given.frq"
given_win="Z:$(echo "$work/given.frq" | tr / '\\')"
wine_program "$installed/Quarn_RadioChannel.exe" "$given_win"
keys ctrl+s
wait_until 30 "the save dialog taking the focus" has_focus '^Save to Frequency List File$'
keys End shift+Home # the native dialog: Ctrl+A does not select its name field
xdotool type --delay 30 "Z:$(echo "$work/given-saved.cfg" | tr / '\\')"
keys Return
wait_until 30 "the file named on the command line opened" \
    bash -c "cmp -s '$work/given-saved.cfg' <(printf '%b' 'L1:446.0063,A\r\n')"
focus_back
keys alt+h a
wait_until 30 "the About box" has_focus '^About Quarn Radio Channel$'
import -window root "$shots/win-3-about.png"
keys Return
wait_until 30 "the main window taking the focus back" has_focus "$title"
keys ctrl+p
wait_until 30 "the no-printer message" has_focus '^Print Channel Card$'
import -window root "$shots/win-4-no-printer.png"
keys Return
wait_until 30 "the main window taking the focus back" has_focus "$title"
close_program

step "5b: a CHIRP CSV opened with the program is an import that Undo takes back"
printf 'Location,Name,Frequency\r\n1,PMR1,446.006250\r\n' >"$work/EU PMR.csv"
wine_program_unfocused "$installed/Quarn_RadioChannel.exe" -- "Z:$(echo "$work/EU PMR.csv" | tr / '\\')"
wait_until 60 "the import preview over the window" has_focus '^Import CHIRP CSV: Choose Rows$'
import -window root "$shots/win-5-import-preview.png"
keys Return
wait_until 30 "the main window taking the focus back" has_focus "$title"
keys alt+x # the import is in no file: asked
wait_until 30 "the close question" has_focus '^Quarn Radio Channel$'
keys Escape
wait_until 30 "the main window taking the focus back" has_focus "$title"
keys ctrl+z alt+x # the plan shown at start is back, and in its file: no question
wait_until 30 "the window closing without a question" closed
wait_until 30 "the program ending" program_ended
wineserver -w

step "5c: a dark desktop gives a dark window"
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
brightness() { import -window "$window" png:- | convert - -colorspace Gray -format '%[fx:mean]' info:; }
wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f >/dev/null 2>&1
wine_program "$installed/Quarn_RadioChannel.exe"
import -window root "$shots/win-6-dark.png"
dark=$(brightness)
close_program
wine reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 1 /f >/dev/null 2>&1
wine_program "$installed/Quarn_RadioChannel.exe"
light=$(brightness)
close_program
awk -v dark="$dark" -v light="$light" 'BEGIN { exit !(dark < 0.4 && light > 0.6) }' ||
    fail "the window does not follow the colour scheme: brightness $dark dark, $light light"

step "6: the uninstaller removes what the installer added"
# _?= runs it in place and waits for it (it then leaves itself and the folder).
wine "$installed/Uninstall.exe" /AllUsers /S '_?=C:\Program Files\Quarn Radio Channel' \
    >>"$work/program.log" 2>&1
wineserver -w
[ -f "$installed/Quarn_RadioChannel.exe" ] && fail "the uninstaller left the program"
for key in '.frq' 'Quarn.RadioChannel.FrequencyList' 'Applications\Quarn_RadioChannel.exe'; do
    wine reg query "$classes\\$key" >/dev/null 2>&1 && fail "the uninstaller left $key"
done
for extension in .cfg .csv; do
    wine reg query "$classes\\$extension\\OpenWithProgids" 2>/dev/null |
        grep -q 'Quarn.RadioChannel' && fail "the uninstaller left $extension's Open with entry"
done

echo "1 passed, 0 failed"
