#!/usr/bin/env bash
# Builds the program for the browser: the page, its loader and its
# WebAssembly module in build/web/web/. The dialog fonts come from an atlas
# that a native build (build/web-native) renders with FreeType first.
# Serve the folder from any static web server, for example:
#   python3 -m http.server --bind 127.0.0.1 --directory build/web/web 8000
# VEKTRA_JOBS=N builds with N compiler jobs at once (the machine's
# processor count when unset).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh
jobs=${VEKTRA_JOBS:-$(nproc)}
echo "=== font atlas (native build) ==="
cmake -S . -B build/web-native -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEKTRA_TESTS=OFF -DVEKTRA_BENCH=OFF \
  >/dev/null
cmake --build build/web-native --target vektra-font-atlas -j "$jobs"
echo "=== web build ==="
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
echo "The page: build/web/web/index.html"
