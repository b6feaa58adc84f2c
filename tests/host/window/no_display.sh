#!/usr/bin/env bash
# Started with no display and without --headless, the program says so in
# one line on stderr and ends with a failure status.
set -uo pipefail
windemo=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$windemo" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 0 ]; then
  echo "the program started without a display"
  exit 1
fi
lines=$(printf '%s\n' "$err" | wc -l)
if [ "$lines" -ne 1 ] || ! printf '%s' "$err" | grep -qi 'display'; then
  echo "expected one line about the display on stderr, got:"
  printf '%s\n' "$err"
  exit 1
fi

# A DISPLAY that names no reachable display is named in the line.
err=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:31999 "$windemo" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 0 ] || ! printf '%s' "$err" | grep -qF '":31999" that DISPLAY names cannot be reached'; then
  echo "an unreachable DISPLAY gave status $status and:"
  printf '%s\n' "$err"
  exit 1
fi
