#!/usr/bin/env bash
# Gathers the program for Windows in one folder: the exe, the Qt plugins it loads (the windows
# platform, the Windows styles, the icon reader) and every DLL that these import, found in Qt's
# bin folder (which holds the GCC runtime its DLLs were built with), until nothing is missing.
# Everything is stripped of its debugging sections.
# usage: stage.sh <exe> <Qt for MinGW folder> <out folder> [<another exe>...]
set -euo pipefail
exe=$1
qt=$2
out=$3
shift 3
source "$(dirname "$0")/dlls.sh"
search=("$qt/bin")

rm -rf "$out"
mkdir -p "$out/platforms" "$out/styles" "$out/imageformats"
cp "$exe" "$@" "$out/"
cp "$qt/plugins/platforms/qwindows.dll" "$out/platforms/"
cp "$qt/plugins/styles/qmodernwindowsstyle.dll" "$out/styles/" # Windows 11 and Vista looks
cp "$qt/plugins/imageformats/qico.dll" "$out/imageformats/"

pending=("$out"/*.exe "$out"/*/*.dll)
while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
        is_system_dll "$dll" && continue
        [ -e "$out/$dll" ] && continue
        found=
        for dir in "${search[@]}"; do
            [ -f "$dir/$dll" ] && found=$dir/$dll && break
        done
        [ -n "$found" ] || { echo "stage.sh: $dll (imported by $file) not found" >&2; exit 1; }
        cp "$found" "$out/$dll"
        pending+=("$out/$dll")
    done < <(imports "$file")
done
find "$out" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded
