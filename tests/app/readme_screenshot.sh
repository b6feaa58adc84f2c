#!/usr/bin/env bash
# The README's picture is what its replay script makes: run beside a copy
# of the script, the program writes the same PNG, byte for byte.
set -euo pipefail
vektra=$1
docs=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$docs/screenshot.replay" "$work/"
(cd "$work" && "$vektra" --headless --replay screenshot.replay)
if ! cmp "$work/screenshot.png" "$docs/screenshot.png"; then
  echo "docs/screenshot.png is not what docs/screenshot.replay makes; remake it as the script says"
  exit 1
fi
