#!/usr/bin/env bash
# Installs the Debian packages the build, the program and its tests need, when any is missing
# (with --windows, those of the Windows cross build instead).
# Safe to run again: with everything present it changes nothing.
set -euo pipefail

packages=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    xvfb openbox xdotool xclip imagemagick x11-utils fonts-dejavu-core
    desktop-file-utils appstream dpkg-dev file lintian
    clang clang-format clang-tidy libbenchmark-dev poppler-utils libxcb1-dev python3-markdown
    qt6-l10n-tools qt6-translations-l10n
)
runtime_of_clang=1 # and then the compiler runtime of the clang installed (the fuzzers need it)

# tools/install-deps.sh --windows: what the Windows build, its packages and its tests need.
# Wine comes with what Debian recommends beside it (the X libraries its display driver loads,
# its fonts): that is how its tests were seen to pass.
no_recommends=(--no-install-recommends)
if [ "${1:-}" = --windows ]; then
    packages=(g++-mingw-w64-x86-64-posix nsis wine64 wine fonts-wine zip unzip xz-utils
              imagemagick xvfb openbox xdotool x11-utils python3-markdown
              qt6-l10n-tools qt6-translations-l10n)
    no_recommends=()
    runtime_of_clang=0
fi

as_root=()
updated=0
# install_missing <package>...: installs those that are not installed yet.
install_missing() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
        as_root=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    [ $updated -eq 1 ] || "${as_root[@]}" apt-get update -qq
    updated=1
    "${as_root[@]}" apt-get install -y -qq "${no_recommends[@]}" "${missing[@]}"
}

install_missing "${packages[@]}"
# The runtime (sanitizers, libFuzzer) of the clang that is installed: libclang-rt-14-dev on
# Debian 12, libclang-rt-19-dev on Debian 13.
if [ $runtime_of_clang -eq 1 ]; then
    clang_major=$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)
    [ -n "$clang_major" ] || { echo "Cannot tell the version of clang" >&2; exit 1; }
    install_missing "libclang-rt-$clang_major-dev"
fi
