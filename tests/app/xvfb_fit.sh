#!/usr/bin/env bash
# The program started with no options on a virtual display of the size
# given: the zoom is the one expected, the window fills the display, every
# program window lies wholly on the screen, and at a whole zoom every
# program pixel shows as an exact block (the X window against the program's
# own screen, shot at the same time).
#
#   xvfb_fit.sh VEKTRA IMGCHECK WIDTHxHEIGHT ZOOM
set -euo pipefail
vektra=$1
imgcheck=$2
xvfb_size=$3
expected_zoom=$4
# shellcheck source=SCRIPTDIR/../support/xvfb.sh
source "$(dirname "$0")/../support/xvfb.sh"
display_width=${xvfb_size%x*}
display_height=${xvfb_size#*x}

# The replay's lines come from a pipe kept open, so that the program runs
# on in its window while the test asks it things.
mkfifo "$work/lines"
exec 4<>"$work/lines"
start_program "$vektra" --replay "$work/lines" > "$work/listing.txt"
printf 'windows\nshot %s\n' "$work/screen.png" >&4
for _ in $(seq 1 100); do
  [ -s "$work/screen.png" ] && break
  sleep 0.1
done

fail() {
  echo "$xvfb_size: $*"
  exit 1
}

first=$(head -n 1 "$work/listing.txt")
[[ $first =~ ^\{\"screen\":\[([0-9]+),([0-9]+)\],\"zoom\":([0-9.]+)\}$ ]] || fail "the listing starts with \"$first\""
screen_width=${BASH_REMATCH[1]}
screen_height=${BASH_REMATCH[2]}
zoom=${BASH_REMATCH[3]}
[ "$zoom" = "$expected_zoom" ] || fail "the zoom is $zoom, not $expected_zoom"
if [ "$WIDTH" != "$display_width" ] || [ "$HEIGHT" != "$display_height" ]; then
  fail "the window is ${WIDTH}x$HEIGHT on the ${xvfb_size} display"
fi
# The screen is the display divided by the zoom, to the whole pixel below.
awk -v w="$screen_width" -v h="$screen_height" -v z="$zoom" -v dw="$display_width" -v dh="$display_height" \
  'BEGIN { exit !(w == int(dw / z + 1e-9) && h == int(dh / z + 1e-9)) }' ||
  fail "the screen is ${screen_width}x$screen_height at zoom $zoom"

# Every visible top-level window, its rect [left,top,right,bottom].
tops=0
while IFS= read -r line; do
  [[ $line =~ \"rect\":\[(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+)\] ]] || fail "no rect in $line"
  read -r left top right bottom <<< "${BASH_REMATCH[*]:1}"
  if ((left < 0 || top < 0 || right > screen_width || bottom > screen_height)); then
    fail "a window lies off the ${screen_width}x$screen_height screen: $line"
  fi
  tops=$((tops + 1))
done < <(grep '"parent":0,' "$work/listing.txt" | grep '"visible":true')
[ "$tops" -ge 2 ] || fail "only $tops top-level windows are shown"

if [[ $zoom =~ ^[0-9]+$ ]]; then
  xwd -silent -id "$wid" > "$work/window.xwd"
  "$imgcheck" "$work/window.xwd" --blocks "$work/screen.png" "$zoom" || fail "the window does not show the screen"
fi

printf 'quit\n' >&4
wait_app
[ "$status" = 0 ] || fail "the program ended with status $status"
