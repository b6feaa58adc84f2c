# shellcheck shell=bash
# Sourced by the tests that run a program in a real window on a virtual X
# display. The caller sets imgcheck (the screen checker) first; this file
# skips the test when a tool is missing, starts Xvfb and exports DISPLAY,
# (xvfb_size, WIDTHxHEIGHT, names the display's size: 1280x1024 unless set)
# and leaves work (a scratch folder), app_pid, xvfb_pid and the functions
# start_program, wait_app and shows behind.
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

# Xvfb takes the first free display itself and writes its number to fd 3,
# so that tests running side by side never fight over one.
Xvfb -displayfd 3 -screen 0 "${xvfb_size:-1280x1024}x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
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

# Starts the program (its command line as arguments) and finds its window:
# app_pid, wid, origin_x, origin_y, and WIDTH and HEIGHT of the window. No
# window manager: the window appears without a frame.
start_program() {
  "$@" &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  origin_x=$X
  origin_y=$Y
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
