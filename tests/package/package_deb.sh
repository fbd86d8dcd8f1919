#!/usr/bin/env bash
# Builds the Debian package from the build tree and checks what a user gets from it: a package
# Debian's own checker (lintian) accepts without an error or a warning, its declared
# dependencies, the files a desktop and Debian need, and a program that starts.
#
# usage: package_deb.sh <build folder> <icon size>...
set -euo pipefail
build=$1
shift
icon_files=()
for size in "$@"; do
    icon_files+=("./usr/share/icons/hicolor/${size}x${size}/apps/org.quarn.RadioChannel.png")
done
work=$(mktemp -d "${TMPDIR:-/tmp}/quarn-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT

(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; echo "FAILED: cpack"; exit 1; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"

lint=0
lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || lint=$?
grep -v 'running with root privileges' "$work/lintian.log" || true
[ "$lint" -eq 0 ] || { echo "FAILED: lintian"; exit 1; }

# The version is set once, in CMakeLists.txt; the texts kept by hand beside it must name it.
version=$(dpkg-deb -f "$deb" Version)
source=$(cd "$(dirname "$0")/../.." && pwd)/resources
head -n 1 "$source/debian/changelog" | grep -qF "($version)" ||
    { echo "FAILED: debian/changelog does not start with version $version"; exit 1; }
for page in Quarn_RadioChannel.1 quarn-plan.1; do
    grep -qF "\"Quarn Radio Channel $version\"" "$source/$page" ||
        { echo "FAILED: the manual page $page does not name version $version"; exit 1; }
done
grep -qF "<release version=\"$version\"" "$source/org.quarn.RadioChannel.metainfo.xml" ||
    { echo "FAILED: the AppStream metadata has no release $version"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6; do
    [[ "$depends" == *"$library"* ]] || { echo "FAILED: Depends lacks $library"; exit 1; }
done

recommends=$(dpkg-deb -f "$deb" Recommends)
[[ "$recommends" == *qt6-gtk-platformtheme* ]] || { echo "FAILED: Recommends lacks qt6-gtk-platformtheme"; exit 1; }

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/Quarn_RadioChannel ./usr/bin/quarn-plan ./usr/share/man/man1/quarn-plan.1.gz \
    ./usr/share/applications/org.quarn.RadioChannel.desktop \
    ./usr/share/metainfo/org.quarn.RadioChannel.metainfo.xml \
    ./usr/share/mime/packages/org.quarn.RadioChannel.xml \
    ./usr/share/icons/hicolor/scalable/apps/org.quarn.RadioChannel.svg "${icon_files[@]}" \
    ./usr/share/man/man1/Quarn_RadioChannel.1.gz \
    ./usr/share/doc/quarn-radio-channel/copyright \
    ./usr/share/doc/quarn-radio-channel/changelog.gz; do
    grep -q " $file\$" <<<"$contents" || { echo "FAILED: the package lacks $file"; exit 1; }
done

# The program from the package starts (offscreen, with a home of its own) and keeps running.
dpkg-deb -x "$deb" "$work/root"
exec_line=$(sed -n 's/^Exec=//p' "$work/root/usr/share/applications/org.quarn.RadioChannel.desktop")
[ "$exec_line" = "Quarn_RadioChannel -- %f" ] || { echo "FAILED: Exec is '$exec_line'"; exit 1; }
exec_line=${exec_line%% *} # started without a file
mkdir -p "$work/home"
status=0
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen \
    timeout 3 "$work/root/usr/bin/$exec_line" >"$work/run.log" 2>&1 || status=$?
[ "$status" -eq 124 ] || { cat "$work/run.log"; echo "FAILED: the packaged program ended ($status)"; exit 1; }
# The packaged command line converts without a display.
printf 'L1:462.5625,A\r\n' >"$work/plan.cfg"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" DISPLAY= \
    "$work/root/usr/bin/quarn-plan" convert "$work/plan.cfg" "$work/plan.csv" >"$work/cli.log" 2>&1 ||
    { cat "$work/cli.log"; echo "FAILED: the packaged quarn-plan"; exit 1; }
grep -q '^1,FRS 1,462.562500,' "$work/plan.csv" || { echo "FAILED: quarn-plan wrote no CSV"; exit 1; }
echo "1 passed, 0 failed"
