#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build build --parallel "$(nproc)" --target Quarn_RadioChannel
exec build/app/Quarn_RadioChannel "$@"
