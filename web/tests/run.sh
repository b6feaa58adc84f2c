#!/usr/bin/env bash
# Runs the browser tests: the page of build/web/web (scripts/web.sh builds
# it) in the Chromium on PATH, driven by playwright-core, which npm installs
# here from package-lock.json when it is missing or out of date.
set -euo pipefail
cd "$(dirname "$0")"

if [ ! -f ../../build/web/web/vektra.wasm ]; then
  echo "No browser build in build/web/web: run scripts/web.sh first" >&2
  exit 1
fi
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  npm ci --no-audit --no-fund
fi
VEKTRA_CHROMIUM=$(command -v chromium || command -v chromium-browser || true)
if [ -z "$VEKTRA_CHROMIUM" ]; then
  echo "No chromium on PATH for the browser tests" >&2
  exit 1
fi
export VEKTRA_CHROMIUM
exec node --test --test-reporter=spec vektra.test.mjs lessons.test.mjs
