#!/usr/bin/env bash
# The program in a real window on a virtual X display, driven by real X
# input: a click places a cube, "k" maps it, 2 typed into the first cell
# with Enter doubles its image, and the button "Lopeta" ends the program
# with status 0; so does SIGTERM while a modal dialog is open.
set -euo pipefail
vektra=$1
imgcheck=$2
for tool in Xvfb xdotool xwd; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
# A program still here has failed a check already: it is not asked, so
# that a hung one cannot hold the test up. Each kill may find its process
# gone, which must not stop the cleanup half-way.
cleanup() {
  if [ -n "$app_pid" ]; then kill -KILL "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes the first free display itself and writes its number to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"

# The help file lies next to the program; run it from elsewhere.
cd "$work"
# SDL draws in software: the virtual display's OpenGL is slow to start and
# keeps memory that the leak checker cannot put a name to.
start_app() {
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$vektra" &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  origin_x=$X
  origin_y=$Y
  xdotool windowfocus --sync "$wid" 2>/dev/null || true
}

# Waits up to 10 s for the program to end: its status in status, or
# "running".
wait_app() {
  for _ in $(seq 1 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    status=running
    return
  fi
  status=0
  wait "$app_pid" || status=$?
  app_pid=""
}

start_app

click() {
  xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1
}

# Waits until the X screen shows every mark (X Y RRGGBB ...) of the
# program's screen.
shows() {
  for _ in $(seq 1 50); do
    xwd -root -silent > "$work/screen.xwd"
    if "$imgcheck" "$work/screen.xwd" --at "$origin_x" "$origin_y" "$@" >/dev/null; then return 0; fi
    sleep 0.1
  done
  "$imgcheck" "$work/screen.xwd" --at "$origin_x" "$origin_y" "$@" || true
  return 1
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
if ! shows 380 318 000080  420 328 000080; then
  echo "Alt+A O did not show the About box"
  exit 1
fi
kill -TERM "$app_pid"
wait_app
if [ "$status" != 0 ]; then
  echo "after SIGTERM over the About box the program's status was $status, not 0"
  exit 1
fi
