#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in a normal
# build and in a build with AddressSanitizer and UndefinedBehaviorSanitizer;
# then runs each fuzz program briefly over its kept corpus (scripts/fuzz.sh
# fuzzes for longer); last builds the program for the browser and runs it
# in Chromium.
#
# VEKTRA_JOBS=N builds and runs N jobs at once (the machine's processor
# count when unset); the browser build takes it from here too.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
jobs=${VEKTRA_JOBS:-$(nproc)}
export VEKTRA_JOBS=$jobs
status=0
echo "=== layout ==="
scripts/format.sh || status=1
echo "=== layers ==="
scripts/layers.sh || status=1
for preset in default asan fuzz; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  if ! ctest --preset "$preset" -j "$jobs"; then
    status=1
  fi
done
echo "=== web build and browser tests ==="
if ! scripts/web.sh || ! web/tests/run.sh; then
  status=1
fi
exit $status
