#!/usr/bin/env bash
# Plays windemo_clicks.replay to the demo and checks its shot: the crosses
# where the clicks were (blue in the white child, red in the grey one), the
# active caption and the desktop.
set -euo pipefail
windemo=$1
imgcheck=$2
script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$windemo" --headless --replay "$script" > windows.json
test "$(grep -c '"handle"' windows.json)" -eq 3
grep -q '"class":"WinDemoWhite"' windows.json

"$imgcheck" windemo_clicks.png \
  150 200 0000ff  145 200 0000ff  155 200 0000ff  150 195 0000ff  150 205 0000ff \
  156 200 ffffff  150 194 ffffff  140 210 ffffff \
  450 250 ff0000  445 250 ff0000  450 255 ff0000 \
  456 250 c0c0c0  460 260 c0c0c0 \
  300 50 000080 \
  10 10 008080  700 500 008080

# A wrong line stops the run with its number on stderr and status 2.
printf 'click 150 200\njump 1 2\nclick 450 250\n' > bad.replay
status=0
"$windemo" --headless --replay bad.replay 2> bad.err > /dev/null || status=$?
test "$status" -eq 2
grep -q 'line 2' bad.err

# The program ending first (a double-click on its system-menu box) leaves
# the rest with a warning.
printf 'click 53 53\nclick 53 53\nclick 150 200\n' > early.replay
"$windemo" --headless --replay early.replay 2> early.err > /dev/null
grep -q 'ignored' early.err

# The script can come from standard input.
printf 'windows\n' | "$windemo" --headless --replay - > stdin.json
test "$(grep -c '"handle"' stdin.json)" -eq 3
