#!/usr/bin/env bash
# --record in the real window on a virtual X display, driven by real X
# input: 3x3 from the menu, an ellipse placed with two points, a cube with
# one, a rotation from "Kierto" with a typed angle, "k", view turns, a
# dragged dialog and a placement left half done. The recording, replayed
# on a headless screen of the same size, must show the same picture pixel
# for pixel. Then a lesson in the real window, handed over to the user
# while recording.
set -euo pipefail
vektra=$1
imgcheck=$2
# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"
cd "$work"

start_program "$vektra" --screen 1024x768 --zoom 1 --record "$work/recorded.replay"
xdotool windowfocus --sync "$wid" 2>/dev/null || true

at() { echo $((origin_x + $1)) $((origin_y + $2)); }
# shellcheck disable=SC2046
click() { xdotool mousemove --sync $(at "$1" "$2") click 1; }
# A hand's way there: a few moves, then the click.
wander_click() {
  xdotool mousemove --sync $(at $(($1 - 40)) $(($2 + 25)))
  xdotool mousemove --sync $(at $(($1 - 15)) $(($2 + 8)))
  click "$1" "$2"
}

xdotool key alt+d 3         # Dimensio → 3x3: views may turn
click 356 110               # 2-p
xdotool key e               # ellipse
wander_click 109 325
wander_click 169 265
click 321 110               # 1-p
xdotool key u               # cube
wander_click 229 415
xdotool key alt+v k         # Valmiit kuvaukset → Kierto
click 77 201
xdotool type 40
xdotool key Return
xdotool key k x x y Y z shift+z z
# KERTOIMET dragged by its caption.
xdotool mousemove --sync $(at 668 42) mousedown 1
for step in 1 2 3 4 5; do xdotool mousemove --sync $(at $((668 + 20 * step)) $((42 + 30 * step))); done
xdotool mouseup 1
# A placement left half done: its preview follows the pointer to where it stops.
click 356 110
wander_click 199 445
xdotool mousemove --sync $(at 150 500)
xdotool mousemove --sync $(at 130 520)

# What the window shows once it is still.
sleep 0.5
xwd -root -silent > "$work/shown.xwd"
kill -TERM "$app_pid"
wait_app
if [ "$status" != 0 ]; then
  echo "the recording program ended with status $status"
  exit 1
fi
if ! head -n 1 recorded.replay | grep -qE '^# vektra [0-9.]+: screen 1024x768, zoom 1$'; then
  echo "the recording does not start with its header:"
  head -n 3 recorded.replay
  exit 1
fi

(cat recorded.replay; echo "shot replayed.png") | "$vektra" --headless --screen 1024x768 --replay - 2> errors.txt
if [ -s errors.txt ]; then
  echo "the recording did not replay cleanly:"
  cat errors.txt
  exit 1
fi
if ! "$imgcheck" shown.xwd --at "$origin_x" "$origin_y" --same replayed.png; then
  echo "the replayed recording shows another picture than the window did; the recording was:"
  cat recorded.replay
  cp shown.xwd replayed.png recorded.replay "${VEKTRA_KEEP_DIR:-/nonexistent}" 2>/dev/null || true
  exit 1
fi

# A lesson in the real window: the window shows its finished scene, then
# takes the user's input; the recording holds both and replays to the same.
start_program "$vektra" --screen 1024x768 --zoom 1 --lesson kierto --record "$work/lesson.replay"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
echo 'shot lesson.png' | "$vektra" --headless --lesson kierto --replay -
for _ in $(seq 1 50); do
  xwd -root -silent > "$work/shown.xwd"
  "$imgcheck" shown.xwd --at "$origin_x" "$origin_y" --same lesson.png > /dev/null && break
  sleep 0.1
done
if ! "$imgcheck" shown.xwd --at "$origin_x" "$origin_y" --same lesson.png; then
  echo "the window does not show the lesson's scene"
  exit 1
fi
click 321 110               # 1-p
click 259 445               # a cottage below the one of the lesson
xdotool key k
sleep 0.5
xwd -root -silent > "$work/shown.xwd"
kill -TERM "$app_pid"
wait_app
(cat lesson.replay; echo "shot replayed.png") | "$vektra" --headless --screen 1024x768 --replay - 2> errors.txt
if [ -s errors.txt ] || ! "$imgcheck" shown.xwd --at "$origin_x" "$origin_y" --same replayed.png; then
  echo "the recording after the lesson does not replay to the window's picture:"
  cat errors.txt lesson.replay
  exit 1
fi
