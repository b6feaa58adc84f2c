#!/usr/bin/env bash
# The real window under input that the fuzzers never give: a desktop that
# makes the window 32767 pixels a side, SIGTERM while a replay drives the
# window, and a flood of program keys with no delay into a cell.
set -uo pipefail
vektra=$1
imgcheck=$2
# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"
cd "$work"
fail=0

# The largest window the display allows: the program keeps running, its
# window comes back to the largest screen (8192) and its memory stays
# within what that screen needs.
start_program "$vektra" --screen 1024x768 --zoom 1
xdotool windowsize "$wid" 32767 32767
sleep 2
if ! kill -0 "$app_pid" 2>/dev/null; then
  wait_app
  echo "the program ended with status $status when its window was made 32767x32767"
  exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$wid")"
rss=$(awk '/VmHWM/ {print $2}' "/proc/$app_pid/status")
if [ "$WIDTH" -gt 8192 ] || [ "$HEIGHT" -gt 8192 ] || [ "$rss" -gt 1200000 ]; then
  echo "at 32767x32767 the window became ${WIDTH}x${HEIGHT}, at most $rss KiB resident"; fail=1
fi
kill -TERM "$app_pid"
wait_app
if [ "$status" != 0 ]; then echo "SIGTERM after the large window: status $status"; fail=1; fi

# A replay that would run for long drives the window; SIGTERM ends it
# cleanly and at once.
for _ in $(seq 1 200000); do echo "move 300 300"; echo "move 310 310"; done > long.replay
start_program "$vektra" --screen 1024x768 --zoom 1 --replay long.replay
sleep 1
kill -TERM "$app_pid"
wait_app
if [ "$status" != 0 ]; then echo "SIGTERM during a replay: status $status"; fail=1; fi

# Program keys with no delay between them into cell 406 (its centre at
# (689, 91)): they zoom the pictures, and the cell keeps showing its 1.
# Cell 401 takes the focus before each picture, so that no caret shows.
# A machine with no sound card beeps silently: 45 digits typed into cell 401
# beep for the 6 past its limit, and the program says nothing about sound.
start_program "$vektra" --screen 1024x768 --zoom 1 2> flood.err
cell() {
  xwd -root -silent > screen.xwd
  /usr/bin/convert screen.xwd -crop 30x16+$((origin_x + 675))+$((origin_y + 83)) +repage "$1"
}
focus_401() {
  xdotool mousemove --sync $((origin_x + 657)) $((origin_y + 71)) click 1
  sleep 0.5
}
focus_401
xdotool key Home shift+End
xdotool type --delay 5 "123456789012345678901234567890123456789012345"
xdotool key Escape
focus_401
cell before.png
for _ in 1 2 3; do
  xdotool mousemove --sync $((origin_x + 689)) $((origin_y + 91)) click 1
  xdotool type --delay 0 "+_+_+_+_+_+_+_+_+_+_+_+_+_+_+_+_+_+_+_+_"
  sleep 1
  focus_401
  cell after.png
  if [ "$(/usr/bin/compare -metric AE before.png after.png null: 2>&1)" != 0 ]; then
    echo "a program key reached cell 406"; fail=1
    break
  fi
done
kill -TERM "$app_pid"
wait_app
if [ -s flood.err ]; then echo "the program wrote to stderr:"; head -5 flood.err; fail=1; fi
exit $fail
