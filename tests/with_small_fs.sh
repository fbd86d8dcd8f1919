#!/usr/bin/env bash
# Runs a command with QUARN_SMALL_FS naming a 16 KiB tmpfs, mounted in a private mount
# namespace so that nothing outside sees it. Without the rights to make one, runs the command
# without it (the test then skips its full-disk case).
set -u
mountpoint=$(mktemp -d "${TMPDIR:-/tmp}/quarn-smallfs.XXXXXX")
trap 'rmdir "$mountpoint" 2>/dev/null' EXIT
inner='mount -t tmpfs -o size=16k tmpfs "$0" && QUARN_SMALL_FS="$0" exec "$@"'
if [ "$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then
    unshare -m sh -c "$inner" "$mountpoint" "$@"
elif unshare -rm true 2>/dev/null; then
    unshare -rm sh -c "$inner" "$mountpoint" "$@"
else
    "$@"
fi
