#!/usr/bin/env bash
# The program for 64-bit Windows, cross-built here: installs what is missing (MinGW-w64, NSIS,
# Wine), builds into build-windows/ and leaves there the portable zip and the installer.
#   tools/windows.sh        build, zip and installer
#   tools/windows.sh test   the same, then the Windows tests under Wine (CTest)
# Qt for MinGW-w64 comes from ../shared/qt6-mingw/ when that archive is there, else it is built
# from Debian's qt6-base source as that folder's build-qt6-mingw.sh does (about 40 minutes on
# two cores); either way it is kept in a cache folder outside the repository
# ($XDG_CACHE_HOME/quarn-radio-channel/qt6-mingw). QUARN_QT_MINGW_ARCHIVE names another archive.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}

tools/install-deps.sh
tools/install-deps.sh --windows

cache=${XDG_CACHE_HOME:-$HOME/.cache}/quarn-radio-channel
qt=$cache/qt6-mingw
archive=${QUARN_QT_MINGW_ARCHIVE:-../shared/qt6-mingw/qt6-base-6.4.2-mingw-w64-x86_64.tar.xz}
if [ ! -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ]; then
    mkdir -p "$cache"
    if [ -f "$archive" ]; then
        echo "Unpacking Qt for MinGW-w64 from $archive"
        tar -xJf "$archive" -C "$cache"
    elif [ -x ../shared/qt6-mingw/build-qt6-mingw.sh ]; then
        echo "Building Qt for MinGW-w64 from Debian's source (about 40 minutes)"
        ../shared/qt6-mingw/build-qt6-mingw.sh "$cache/qt-source"
        tar -xJf "$cache/qt-source/qt6-base-6.4.2-mingw-w64-x86_64.tar.xz" -C "$cache"
    else
        echo "No Qt for MinGW-w64: put its archive in ../shared/qt6-mingw/" >&2
        exit 1
    fi
fi

cmake --preset windows -DQUARN_QT_MINGW="$qt" >/dev/null
cmake --build --preset windows --parallel "$(nproc)"
cmake --build --preset windows --target windows_packages
ls -l build-windows/Quarn_RadioChannel-*-win64.zip build-windows/Quarn_RadioChannel-*-win64-setup.exe

if [ "$mode" = test ]; then
    ctest --preset windows
fi
