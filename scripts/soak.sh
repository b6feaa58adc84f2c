#!/usr/bin/env bash
# The long soak run: builds the soak tool in the normal build and drives the
# whole program with a million pseudo-random user actions that leave out
# whatever would end it, ending it on purpose through its own quit every
# 500,000 actions (so two long sessions and one restart). It reports
# memory, live handles and figures at the start, after the warm-up and at
# the end, and fails when anything grows, when the program stops answering
# or when the closing mapping check goes wrong. Arguments go on to the tool
# and override these:
#
#   scripts/soak.sh [--events N] [--seed S] [--warmup W] [--hang-seconds T] [--restart-every R]
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
cmake --preset default >/dev/null
cmake --build build/default --target vektra-soak -j "$(nproc)"
exec build/default/tools/vektra-soak --restart-every 500000 "$@"
