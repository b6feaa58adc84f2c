#!/usr/bin/env bash
# The demo in a real window on a virtual X display: real X clicks in both
# child windows must leave their crosses on the X screen, and a click on
# the close box must end the program with status 0.
set -euo pipefail
windemo=$1
imgcheck=$2
for tool in Xvfb xdotool xwd; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "skipped: $tool is not installed (scripts/deps.sh installs it)"
    exit 77
  fi
done

work=$(mktemp -d)
xvfb_pid=""
demo_pid=""
cleanup() {
  [ -n "$demo_pid" ] && kill "$demo_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb takes the first free display itself and writes its number to fd 3,
# so that tests running side by side never fight over one.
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

# No window manager: the window appears without a frame, centred.
SDL_RENDER_DRIVER=software "$windemo" --screen 640x480 &
demo_pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$demo_pid" | head -n 1)
eval "$(xdotool getwindowgeometry --shell "$wid")"
origin_x=$X
origin_y=$Y

click() {
  xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) mousedown 1 mouseup 1
}

marks=(150 200 0000ff  145 200 0000ff  150 205 0000ff  156 200 ffffff
       450 250 ff0000  455 250 ff0000  450 245 ff0000  460 260 c0c0c0
       300 50 000080   10 10 008080)
click 150 200
click 450 250
shown=no
for _ in $(seq 1 50); do
  xwd -root -silent > "$work/screen.xwd"
  if "$imgcheck" "$work/screen.xwd" --at "$origin_x" "$origin_y" "${marks[@]}" >/dev/null; then
    shown=yes
    break
  fi
  sleep 0.1
done
if [ "$shown" != yes ]; then
  echo "the clicks did not show on the X screen:"
  "$imgcheck" "$work/screen.xwd" --at "$origin_x" "$origin_y" "${marks[@]}" || true
  exit 1
fi

# The close box of the framed window at (40, 40)-(600, 400).
click 587 53
for _ in $(seq 1 100); do
  kill -0 "$demo_pid" 2>/dev/null || break
  sleep 0.1
done
status=0
wait "$demo_pid" || status=$?
demo_pid=""
if [ "$status" -ne 0 ]; then
  echo "the demo ended with status $status after its close box was clicked"
  exit 1
fi
