#!/usr/bin/env bash
# Runs ./test.sh on a fresh, minimal Debian of the suite given (bookworm: Debian 12, trixie:
# Debian 13), as CI runs it on a clean clone: debootstrap --variant=minbase into a folder, the
# committed tree of this clone copied in, and ./test.sh run as root inside, installing all it
# needs itself. About 20 minutes on two cores; not part of CI. Needs root.
# usage: tools/fresh-debian.sh SUITE [FOLDER]   (FOLDER: /var/tmp/quarn-fresh-SUITE, made anew)
set -euo pipefail
suite=${1:?usage: tools/fresh-debian.sh SUITE [FOLDER]}
root=${2:-/var/tmp/quarn-fresh-$suite}
project=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "fresh-debian.sh needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { apt-get update -qq && apt-get install -y -qq debootstrap; }
# The host's own Debian mirror.
mirror=$(awk '/^URIs:/{print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null ||
         true)
mirror=${mirror:-http://deb.debian.org/debian}

mounted=()
cleanup() {
    local at
    for ((at = ${#mounted[@]} - 1; at >= 0; at--)); do umount -l "${mounted[at]}" 2>/dev/null || true; done
}
trap cleanup EXIT
bind() { mkdir -p "$root$1" && mount --bind "$1" "$root$1" && mounted+=("$root$1"); }

rm -rf "$root"
echo "== debootstrap $suite from $mirror into $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
    { tail -20 "$root.debootstrap.log" >&2; exit 1; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount -t sysfs sys "$root/sys" && mounted+=("$root/sys")
bind /dev
bind /dev/pts
mount -t tmpfs tmpfs "$root/dev/shm" && mounted+=("$root/dev/shm")

echo "== the committed tree of $project into $root/src"
mkdir -p "$root/src"
git -C "$project" archive HEAD | tar -x -C "$root/src"
echo "== ./test.sh on $suite"
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    bash -c 'cd /src && ./test.sh'
