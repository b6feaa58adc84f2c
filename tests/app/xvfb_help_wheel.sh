#!/usr/bin/env bash
# The mouse wheel in the real window on a virtual X display (X buttons 4
# and 5): over the help viewer's page one notch scrolls as far as three
# presses of an arrow key, down and up; over the source picture it scrolls
# nothing and changes nothing there. At a zoom (the second argument, a
# whole number) the same places are that many display pixels apart.
set -euo pipefail
vektra=$1
zoom=${2:-1}
if [ "$zoom" != 1 ]; then xvfb_size=$((1024 * zoom + 64))x$((768 * zoom + 64)); fi
# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"
cd "$work"

start_program "$vektra" --screen 1024x768 --zoom "$zoom"
xdotool windowfocus --sync "$wid" 2>/dev/null || true

shot() { xwd -silent -id "$wid" >"$work/$1.xwd"; }
# Waits until the window shows what the dump $1 shows.
looks_like() {
  for _ in $(seq 1 50); do
    shot now
    if cmp -s "$work/now.xwd" "$work/$1.xwd"; then return 0; fi
    sleep 0.1
  done
  return 1
}
# Waits until the window stops changing and keeps it as $1.
settled() {
  shot "$1"
  for _ in $(seq 1 50); do
    sleep 0.2
    shot now
    if cmp -s "$work/now.xwd" "$work/$1.xwd"; then return 0; fi
    cp "$work/now.xwd" "$work/$1.xwd"
  done
  return 1
}
at() { xdotool mousemove --sync $((origin_x + $1 * zoom)) $((origin_y + $2 * zoom)); }

# Help (Alt+A, A), then its second link, "Kuvioiden sijoittaminen": a page
# longer than the viewer.
xdotool key alt+a a
settled contents
at 540 190
xdotool click 1
settled top
if cmp -s "$work/top.xwd" "$work/contents.xwd"; then
  echo "the link did not open its page"
  exit 1
fi
at 700 400

xdotool click 5
settled down
if cmp -s "$work/down.xwd" "$work/top.xwd"; then
  echo "a notch of the wheel did not scroll the help page"
  exit 1
fi
xdotool key Up Up Up
looks_like top || { echo "three lines up did not undo a notch down"; exit 1; }
xdotool key Down Down Down
looks_like down || { echo "a notch down is not three lines"; exit 1; }
xdotool click 4
looks_like top || { echo "a notch up did not scroll back"; exit 1; }

# The source picture under the pointer: the wheel changes nothing.
at 170 400
settled before
xdotool click 5 click 4 click 5
sleep 0.5
looks_like before || { echo "the wheel over the source picture changed the screen"; exit 1; }

kill -TERM "$app_pid"
wait_app
if [ "$status" != 0 ]; then
  echo "the program ended with status $status"
  exit 1
fi
