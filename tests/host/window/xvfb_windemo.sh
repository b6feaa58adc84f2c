#!/usr/bin/env bash
# The demo in a real window on a virtual X display: real X clicks in both
# child windows must leave their crosses on the X screen, and a
# double-click on the system-menu box must end the program with status 0. SIGTERM must end the
# waiting demo with status 0; losing the display must end it too, with a
# failure status.
set -euo pipefail
windemo=$1
imgcheck=$2
# shellcheck source=SCRIPTDIR/../../support/xvfb.sh
source "$(dirname "$0")/../../support/xvfb.sh"

# Shows the X screen's pixels at program-screen points (each shown zoom
# times as large) and checks them: X Y RRGGBB ...
check_screen() {
  local args=() i
  local points=("$@")
  for ((i = 0; i < ${#points[@]}; i += 3)); do
    args+=($((points[i] * zoom)) $((points[i + 1] * zoom)) "${points[i + 2]}")
  done
  shows "${args[@]}"
}

click() {
  xdotool mousemove --sync $((origin_x + $1 * zoom)) $((origin_y + $2 * zoom)) mousedown 1 mouseup 1
}

# Starts the demo at the zoom and finds its window, which appears centred:
# wid, origin_x, origin_y.
start_demo() {
  start_program "$windemo" --screen 640x480 --zoom "$zoom"
  if [ "$WIDTH" -ne $((640 * zoom)) ]; then
    echo "zoom $zoom: the window is $WIDTH pixels wide"
    return 1
  fi
}

# Runs the demo at a zoom, clicks both children, optionally resizes the
# window, and closes it with a double-click on its system-menu box.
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

  # The system-menu box of the framed window at (40, 40)-(600, 400).
  xdotool mousemove --sync $((origin_x + 53 * zoom)) $((origin_y + 53 * zoom)) click --repeat 2 --delay 80 1
  wait_app
  if [ "$status" != 0 ]; then
    echo "zoom $zoom: the demo ended with status $status after its system-menu box was double-clicked"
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
    SIGTERM) kill -TERM "$app_pid" ;;
    display)
      kill "$xvfb_pid"
      wait "$xvfb_pid" 2>/dev/null || true
      xvfb_pid=""
      ;;
  esac
  wait_app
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
