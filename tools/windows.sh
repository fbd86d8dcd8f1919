#!/usr/bin/env bash
# The program for 64-bit Windows, cross-built here: installs what is missing (MinGW-w64, NSIS,
# Wine), builds into build-windows/ and leaves there the portable zip and the installer.
#   tools/windows.sh        build, zip and installer
#   tools/windows.sh test   the same, then the Windows tests under Wine (CTest)
# Qt 6.8.2 LTS for MinGW-w64 (built from Debian 13's qt6-base source, with Debian's patches) and
# the Linux host tools of the same version come from ../shared/qt6-mingw/; without those archives
# that folder's build-qt68-mingw.sh makes them (about 75 minutes on two cores). Either way they
# are kept in a cache folder outside the repository ($XDG_CACHE_HOME/quarn-radio-channel/).
# QUARN_QT_MINGW_ARCHIVE and QUARN_QT_HOST_ARCHIVE name other archives.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}

tools/install-deps.sh
tools/install-deps.sh --windows

# The Qt the downloads ship, and the Debian source package it was built from.
qt_version=6.8.2
qt_debian_source=6.8.2+dfsg-9+deb13u2
shared=../shared/qt6-mingw
archive=${QUARN_QT_MINGW_ARCHIVE:-$shared/qt6-base-$qt_version-mingw-w64-x86_64.tar.xz}
host_archive=${QUARN_QT_HOST_ARCHIVE:-$shared/qt6-host-tools-$qt_version-linux-x86_64.tar.xz}
notices_archive=$shared/qt6-base-$qt_version-notices.tar.xz
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quarn-radio-channel/qt-$qt_version
qt=$cache/qt6-mingw
qt_host=$cache/qt6-host
notices=$cache/qt6-base-$qt_version-notices
mkdir -p "$cache"
if [ ! -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] || [ ! -x "$qt_host/libexec/moc" ]; then
    if [ ! -f "$archive" ] || [ ! -f "$host_archive" ]; then
        [ -x "$shared/build-qt68-mingw.sh" ] ||
            { echo "No Qt $qt_version for MinGW-w64: put its archives in $shared/" >&2; exit 1; }
        echo "Building Qt $qt_version for MinGW-w64 from Debian 13's source (about 75 minutes)"
        "$shared/build-qt68-mingw.sh" "$cache/qt-source"
        archive=$cache/qt-source/qt6-base-$qt_version-mingw-w64-x86_64.tar.xz
        host_archive=$cache/qt-source/qt6-host-tools-$qt_version-linux-x86_64.tar.xz
    fi
    echo "Unpacking Qt $qt_version for MinGW-w64 and its host tools"
    tar -xJf "$archive" -C "$cache"
    tar -xJf "$host_archive" -C "$cache"
fi
if [ ! -d "$notices" ] && [ -f "$notices_archive" ]; then
    tar -xJf "$notices_archive" -C "$cache"
fi
[ -d "$notices" ] || { echo "No notices of Qt's third-party code: $notices_archive" >&2; exit 1; }

cmake --preset windows -DQUARN_QT_MINGW="$qt" -DQUARN_QT_HOST="$qt_host" \
    -DQUARN_QT_NOTICES="$notices" -DQUARN_QT_SOURCE_VERSION="$qt_debian_source" >/dev/null
cmake --build --preset windows --parallel "$(nproc)"
cmake --build --preset windows --target windows_packages
ls -l build-windows/Quarn_RadioChannel-*-win64.zip build-windows/Quarn_RadioChannel-*-win64-setup.exe

if [ "$mode" = test ]; then
    ctest --preset windows
fi
