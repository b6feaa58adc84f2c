#!/usr/bin/env bash
# The demo in a real window at a fractional zoom (1.5): real X clicks land
# on the program pixel under the pointer (the one whose area holds the
# display pixel's centre), and the screen is shown across the whole window.
set -euo pipefail
windemo=$1
imgcheck=$2
# shellcheck source=SCRIPTDIR/../../support/xvfb.sh
source "$(dirname "$0")/../../support/xvfb.sh"

mkfifo "$work/lines"
exec 4<>"$work/lines"
start_program "$windemo" --screen 640x480 --zoom 1.5 --replay "$work/lines"
if [ "$WIDTH" -ne 960 ] || [ "$HEIGHT" -ne 720 ]; then
  echo "640x480 at zoom 1.5 opened a ${WIDTH}x$HEIGHT window"
  exit 1
fi

# Window pixel -> program pixel: 224 -> 149 (224.5 / 1.5 = 149.7),
# 299 -> 199, 674 -> 449, 376 -> 251 (376.5 / 1.5 = 251).
xdotool mousemove --sync $((origin_x + 224)) $((origin_y + 299)) mousedown 1 mouseup 1
xdotool mousemove --sync $((origin_x + 674)) $((origin_y + 376)) mousedown 1 mouseup 1
# The program reads its replay lines while it waits for input: a line of
# input of its own (a move over the desktop) wakes it to take the clicks
# before it takes the shot.
sleep 0.3
printf 'move 620 470\nshot %s\n' "$work/screen.png" >&4
for _ in $(seq 1 100); do
  [ -s "$work/screen.png" ] && break
  sleep 0.1
done
# Each cross reaches 5 pixels from its centre: its ends and the pixels
# just beyond them pin the centre to one pixel.
if ! "$imgcheck" "$work/screen.png" \
  144 199 0000ff  154 199 0000ff  149 194 0000ff  149 204 0000ff \
  143 199 ffffff  155 199 ffffff  149 193 ffffff  149 205 ffffff \
  444 251 ff0000  454 251 ff0000  449 246 ff0000  449 256 ff0000 \
  443 251 c0c0c0  455 251 c0c0c0  449 245 c0c0c0  449 257 c0c0c0; then
  echo "the clicks did not land on the program pixels under the pointer"
  exit 1
fi
# The desktop's corner and the frame's caption, across the whole window.
if ! shows 3 3 008080  956 716 008080  450 75 000080; then
  echo "the window does not show the zoomed screen"
  exit 1
fi
printf 'quit\n' >&4
wait_app
if [ "$status" != 0 ]; then
  echo "the demo ended with status $status"
  exit 1
fi
