#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Arguments are
# passed on to it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"
if [ -x build/default/app/vektra ]; then
  exec build/default/app/vektra "$@"
fi
# Until the program's windows exist: a picture of the figures, drawn off screen.
out=${VEKTRA_DEMO_PNG:-build/default/vektra-demo.png}
build/default/tools/vektra-demo "$out"
echo "Demonstration picture written to $out"
