#!/usr/bin/env bash
# Runs one test program with a fresh, empty HOME and XDG folders of its own, removed afterwards,
# so that no test reads or writes the real user's files.
set -u
sandbox=$(mktemp -d "${TMPDIR:-/tmp}/quarn-test.XXXXXX")
trap 'rm -rf "$sandbox"' EXIT
mkdir -p "$sandbox/home" "$sandbox/config" "$sandbox/data" "$sandbox/cache" "$sandbox/runtime"
chmod 700 "$sandbox/runtime"
export HOME="$sandbox/home"
export XDG_CONFIG_HOME="$sandbox/config"
export XDG_DATA_HOME="$sandbox/data"
export XDG_CACHE_HOME="$sandbox/cache"
export XDG_RUNTIME_DIR="$sandbox/runtime"
export XDG_CONFIG_DIRS="$sandbox/etc-xdg"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
unset LC_ALL LC_NUMERIC
export LANG=C.UTF-8
"$@"
