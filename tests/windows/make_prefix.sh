#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, anew, with a HOME of its own beside it.
# usage: make_prefix.sh <prefix>
set -euo pipefail
prefix=$1
rm -rf "$prefix" "$prefix.home"
mkdir -p "$prefix.home"
export WINEPREFIX=$prefix HOME=$prefix.home WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i
wineserver -w
# Wine's first start of a program in a new prefix also starts its services and desktop; that
# start happens here, once, rather than in whichever test comes first.
wine cmd /c exit 0
wineserver -w
test -d "$prefix/drive_c/users"
