#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset default >/dev/null
# The program and its user guide, which Help > User Guide (F1) opens.
cmake --build build --parallel "$(nproc)" --target Quarn_RadioChannel quarn_user_guide
exec build/app/Quarn_RadioChannel "$@"
