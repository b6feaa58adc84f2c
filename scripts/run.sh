#!/usr/bin/env bash
# Installs what is missing of what the program needs, builds the program
# and its help file alone (in build/run), and starts it. Arguments are
# passed on to the program.
#
# VEKTRA_JOBS=N builds with N compiler jobs at once (the machine's
# processor count when unset).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
cmake --preset run >/dev/null
cmake --build --preset run -j "${VEKTRA_JOBS:-$(nproc)}"
exec build/run/app/vektra "$@"
