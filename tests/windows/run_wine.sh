#!/usr/bin/env bash
# Runs a Windows test program under Wine in the build's own Wine prefix (made by the
# wine_prefix test, with a HOME of its own, so that nothing reaches the real user's files).
# What a test leaves in the prefix's application-data and Documents folders is removed before
# and after it; the Windows tests run one at a time.
# Qt Test writes to the debugger's channel when Wine's output is a pipe: the report goes to a
# file and is printed from there.
# usage: run_wine.sh <prefix> <Qt for MinGW folder> <test.exe> [arguments...]
set -euo pipefail
prefix=$1
qt=$2
shift 2
export WINEPREFIX=$prefix HOME=$prefix.home WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The prefix's profile is the tests' own: a test may clear the program's files there.
export QUARN_THROWAWAY_PROFILE=1
# Qt's DLLs, and beside them the GCC runtime they were built with, where the program finds them.
export WINEPATH="$(winepath -w "$qt/bin")"
# Qt finds its plugins beside its DLLs. Wine does not hand Qt's environment variables to the
# program: a window test gets "-platform offscreen" among its arguments instead.
users="$prefix/drive_c/users"
clean() {
    rm -rf "$users"/*/AppData/Local/"${QUARN_SETTINGS_FOLDER:?set by CTest}" "$users"/*/AppData/Local/Temp/* \
        "$users"/*/Documents/* 2>/dev/null || true
}
report=$(mktemp "${TMPDIR:-/tmp}/quarn-wine-test.XXXXXX")
status=0
finish() {
    cat "$report" 2>/dev/null
    # A program that ends before Qt Test writes anything (a DLL not found, a crash at start)
    # leaves an empty report: its exit status is all there is to tell.
    [ -s "$report" ] || echo "run_wine.sh: $1 wrote no report; wine exited with status $status"
    rm -f "$report"
    clean
}
clean
trap 'finish "$1"' EXIT
wine "$@" -o "$(winepath -w "$report"),txt" || status=$?
exit $status
