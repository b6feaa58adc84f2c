#!/usr/bin/env bash
# The shipped lessons and the options around them: --lessons lists them
# with their titles, the desktop entry offers each and the help lists it; each one, run
# headless, leaves its figures mapped in the image window and no dialog
# open; a lesson that would end the program or write a picture is refused
# with its line; --record to a path it cannot write fails at start, and a
# recording after a lesson starts from the lesson's scene.
set -uo pipefail
vektra=$1
imgcheck=$2
desktop=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail=0
say() { echo "$*"; fail=1; }

"$vektra" --lessons > list.txt 2> errors.txt || say "--lessons: status $?"
[ -s errors.txt ] && say "--lessons wrote errors: $(cat errors.txt)"
count=$(wc -l < list.txt)
[ "$count" -ge 6 ] || say "--lessons lists $count lessons, not six or more"
for name in kierto vaanto peilaus singulaari kuution-kierto siirto-3d; do
  grep -qE "^$name +[[:upper:]ÄÖ].{8,}" list.txt || say "--lessons has no line \"$name <title>\""
done

# The source picture's client area, and the image's.
source_area="23 194 292 382"
image_area="323 194 292 382"
# The lessons are written for 1024x768; on any other screen (a display
# that fits another zoom) they set their scene the same way.
while read -r name _; do
  for screen in 1024x768 1366x700 853x682; do
    printf 'windows\nshot source.png %s\nshot image.png %s\n' "$source_area" "$image_area" |
      "$vektra" --headless --screen "$screen" --lesson "$name" --replay - > windows.json 2> errors.txt
    status=$?
    if [ "$status" -ne 0 ] || [ -s errors.txt ]; then
      say "lesson $name on $screen: status $status: $(cat errors.txt)"
      continue
    fi
    # Figures are drawn in their colours, the axes in white on black.
    "$imgcheck" source.png --not-only 000000 ffffff > /dev/null ||
      say "lesson $name on $screen: no figure in the source picture"
    "$imgcheck" image.png --not-only 000000 ffffff > /dev/null ||
      say "lesson $name on $screen: no mapped figure in the image"
    # The same scene on every screen.
    if [ "$screen" = 1024x768 ]; then
      mv image.png first.png
    else
      "$imgcheck" first.png --same image.png > /dev/null || say "lesson $name on $screen: another image than on 1024x768"
    fi
    grep -q "^{\"screen\":\[${screen/x/,}\]" windows.json || say "lesson $name: the screen is not $screen afterwards"
    tops=$(grep -c '"parent":0,' windows.json)
    [ "$tops" -eq 2 ] || say "lesson $name on $screen leaves $tops top-level windows, not the main dialog and KERTOIMET"
  done
  grep -q "Exec=vektra --lesson $name\$" "$desktop" || say "the desktop entry has no action for lesson $name"
  grep -q "^- $name: " "$(dirname "$vektra")/vektra.hlp" || say "the help page \"Valmiit tunnit\" does not list $name"
done < list.txt

# Refused lines, each with its number; nothing runs.
refused() {  # refused LINE-NUMBER SCRIPT-TEXT
  printf '%b' "$2" > bad.lesson
  "$vektra" --headless --lesson ./bad.lesson > out.txt 2> errors.txt
  local status=$?
  [ "$status" -eq 2 ] || say "lesson \"$2\": status $status, not 2"
  [ "$(wc -l < errors.txt)" -eq 1 ] && grep -q "^lesson: line $1: " errors.txt ||
    say "lesson \"$2\": not one line naming line $1: $(cat errors.txt)"
}
refused 3 '# title\nclick 100 100\nquit\n'
refused 2 'key K\nshot picture.png\n'
refused 1 'windows\n'
refused 2 'idle\nclick 100\n'
[ -e picture.png ] && say "a refused lesson wrote its shot"

# A name is looked for among the shipped lessons alone.
"$vektra" --headless --lesson nosuchlesson > /dev/null 2> errors.txt
[ $? -eq 2 ] && grep -q 'no lesson "nosuchlesson"' errors.txt || say "an unknown lesson name: $(cat errors.txt)"

# --record to a path it cannot write: one line, status 1, nothing made.
mkdir folder
for path in folder no/such/folder/input.replay; do
  "$vektra" --headless --record "$path" > out.txt 2> errors.txt
  status=$?
  [ "$status" -eq 1 ] && [ "$(wc -l < errors.txt)" -eq 1 ] && [ ! -s out.txt ] ||
    say "--record $path: status $status, errors: $(cat errors.txt)"
done
[ -e no ] && say "--record made a folder"

# A recording after a lesson holds the lesson's input: replayed, the same scene.
"$vektra" --headless --lesson kierto --record recorded.replay 2> errors.txt || say "--lesson with --record: $(cat errors.txt)"
head -n 1 recorded.replay | grep -qE '^# vektra [0-9.]+: screen 1024x768, zoom 1$' || say "no header: $(head -n 1 recorded.replay)"
echo 'shot lesson.png' | "$vektra" --headless --lesson kierto --replay -
(cat recorded.replay; echo 'shot replayed.png') | "$vektra" --headless --replay -
"$imgcheck" lesson.png --same replayed.png > /dev/null || say "the recording after a lesson does not replay to the lesson's scene"
# On another screen the recording starts on the lesson's, then resizes:
# as a lesson of its own, it sets the same scene.
"$vektra" --headless --screen 853x682 --lesson kierto --record other.replay 2> errors.txt ||
  say "--lesson with --record on 853x682: $(cat errors.txt)"
head -n 1 other.replay | grep -qE ': screen 1024x768, zoom 1$' || say "not the lesson's screen: $(head -n 1 other.replay)"
[ "$(tail -n 1 other.replay)" = "screen 853 682" ] || say "the recording does not end in the run's screen"
echo "shot image.png $image_area" | "$vektra" --headless --lesson ./other.replay --replay -
echo "shot lesson.png $image_area" | "$vektra" --headless --lesson kierto --replay -
"$imgcheck" lesson.png --same image.png > /dev/null || say "the recording made on 853x682 sets another scene"
exit $fail
