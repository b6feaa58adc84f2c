#!/usr/bin/env bash
# The demo in a real window on a virtual X display: real X clicks in both
# child windows must leave their crosses on the X screen, and a click on
# the close box must end the program with status 0. SIGTERM must end the
# waiting demo with status 0; losing the display must end it too, with a
# failure status.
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
# A program still here has failed a check already: it is not asked, so
# that a hung one cannot hold the test up. Each kill may find its process
# gone, which must not stop the cleanup half-way.
cleanup() {
  if [ -n "$demo_pid" ]; then kill -KILL "$demo_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  wait 2>/dev/null || true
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

# Shows the X screen's pixels at program-screen points (each shown zoom
# times as large) and checks them: X Y RRGGBB ...
check_screen() {
  local args=() i
  local points=("$@")
  for ((i = 0; i < ${#points[@]}; i += 3)); do
    args+=($((points[i] * zoom)) $((points[i + 1] * zoom)) "${points[i + 2]}")
  done
  for _ in $(seq 1 50); do
    xwd -root -silent > "$work/screen.xwd"
    if "$imgcheck" "$work/screen.xwd" --at "$origin_x" "$origin_y" "${args[@]}" >/dev/null; then
      return 0
    fi
    sleep 0.1
  done
  "$imgcheck" "$work/screen.xwd" --at "$origin_x" "$origin_y" "${args[@]}" || true
  return 1
}

click() {
  xdotool mousemove --sync $((origin_x + $1 * zoom)) $((origin_y + $2 * zoom)) mousedown 1 mouseup 1
}

# Starts the demo at the zoom and finds its window: wid, origin_x, origin_y.
start_demo() {
  # No window manager: the window appears without a frame, centred. SDL
  # draws in software: the virtual display's OpenGL is slow to start and
  # keeps memory that the leak checker cannot put a name to.
  SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$windemo" --screen 640x480 --zoom "$zoom" &
  demo_pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$demo_pid" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  origin_x=$X
  origin_y=$Y
  if [ "$WIDTH" -ne $((640 * zoom)) ]; then
    echo "zoom $zoom: the window is $WIDTH pixels wide"
    return 1
  fi
}

# Waits up to 10 s for the demo to end: its status in status, or "running".
wait_demo() {
  for _ in $(seq 1 100); do
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$demo_pid" 2>/dev/null; then
    status=running
    return
  fi
  status=0
  wait "$demo_pid" || status=$?
  demo_pid=""
}

# Runs the demo at a zoom, clicks both children, optionally resizes the
# window, and closes it with its close box.
run_demo() {
  zoom=$1
  local resize=$2
  start_demo || return 1

  click 150 200
  click 450 250
  local marks=(150 200 0000ff  145 200 0000ff  150 205 0000ff  156 200 ffffff
               450 250 ff0000  455 250 ff0000  450 245 ff0000  460 260 c0c0c0
               300 50 000080   10 10 008080)
  if ! check_screen "${marks[@]}"; then
    echo "zoom $zoom: the clicks did not show on the X screen"
    return 1
  fi

  if [ "$resize" = resize ]; then
    # The screen follows the window's new size and is painted again.
    xdotool windowsize --sync "$wid" 800 600
    if ! check_screen 790 590 008080  700 450 008080 "${marks[@]}"; then
      echo "the resized window does not show the larger screen"
      return 1
    fi
  fi

  # The close box of the framed window at (40, 40)-(600, 400).
  click 587 53
  wait_demo
  if [ "$status" != 0 ]; then
    echo "zoom $zoom: the demo ended with status $status after its close box was clicked"
    return 1
  fi
}

# The demo, idle in its wait for input, is sent SIGTERM or loses its
# display: it must end by itself, promptly, with a status in the range
# given (a death by a signal lies above it).
end_demo() {
  local how=$1 lowest=$2 highest=$3
  zoom=1
  start_demo || return 1
  if ! check_screen 10 10 008080; then
    echo "$how: the demo did not show its screen"
    return 1
  fi
  case $how in
    SIGTERM) kill -TERM "$demo_pid" ;;
    display)
      kill "$xvfb_pid"
      wait "$xvfb_pid" 2>/dev/null || true
      xvfb_pid=""
      ;;
  esac
  wait_demo
  if [ "$status" = running ] || [ "$status" -lt "$lowest" ] || [ "$status" -gt "$highest" ]; then
    echo "$how: the demo did not end as it should (status $status)"
    return 1
  fi
}

run_demo 1 resize
run_demo 2 keep
end_demo SIGTERM 0 0
# Last: the display goes with it.
end_demo display 1 127
