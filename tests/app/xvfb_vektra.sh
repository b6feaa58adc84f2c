#!/usr/bin/env bash
# The program in a real window on a virtual X display, driven by real X
# input: a click places a cube, "k" maps it, 2 typed into the first cell
# with Enter doubles its image, and the button "Lopeta" ends the program
# with status 0; so does SIGTERM while a modal dialog is open.
set -euo pipefail
vektra=$1
imgcheck=$2
# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"

# The help file lies next to the program; run it from elsewhere.
cd "$work"

start_app() {
  start_program "$vektra" --screen 1024x768
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}

start_app

click() {
  xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1
}

# The source picture's origin is at (169, 385), the image's at (469, 385),
# 30 pixels a unit; the cube's bottom edge runs from (203, 340) to (233, 340).
click 203 340
xdotool key k
if ! shows 218 340 00ff00  518 340 00ff00  503 325 00ff00  469 385 ffffff; then
  echo "the click and \"k\" did not show the cube in both pictures"
  exit 1
fi

# The first cell: its text replaced by 2, taken with Enter.
click 657 71
xdotool key Home shift+End 2 Return
if ! shows 567 340 00ff00  537 325 00ff00  597 325 00ff00  518 340 000000  218 340 00ff00; then
  echo "2 in the first cell did not double the image"
  exit 1
fi

# "Lopeta" on the toolbar.
click 538 110
wait_app
if [ "$status" != 0 ]; then
  echo "the program ended with status $status after \"Lopeta\""
  exit 1
fi

# SIGTERM ends the program even while a modal dialog waits for input: the
# About box (Alt+A, O), its caption active over the source picture.
start_app
xdotool key alt+a o
if ! shows 400 318 000080  420 328 000080; then
  echo "Alt+A O did not show the About box"
  exit 1
fi
kill -TERM "$app_pid"
wait_app
if [ "$status" != 0 ]; then
  echo "after SIGTERM over the About box the program's status was $status, not 0"
  exit 1
fi
