#!/usr/bin/env bash
# Runs a command as the unprivileged user "nobody" when started as root and nobody can reach
# the command; root reads every file, so cases about unreadable files need another user.
# Otherwise runs the command as it is.
set -u
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null &&
    setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$2" 2>/dev/null; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"
fi
exec "$@"
