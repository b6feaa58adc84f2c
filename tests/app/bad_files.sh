#!/usr/bin/env bash
# Files the program reads and writes, when they are not what they should
# be: a help file in the folder the user stands in (a FIFO, a link to
# /dev/zero, a stand-in) is never read; a replay script that cannot be
# read, has a byte-order mark or control bytes; a shot that fails half-way.
set -uo pipefail
vektra=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail=0

# The help from the Apua menu, listed and shot: the shot tells the page
# shown from any other.
help_script='key Alt+A
key Enter
windows
shot help.png
quit'
open_help() {  # open_help FOLDER PROGRAM: status in status
  status=0
  (cd "$1" && timeout 20 "$2" --headless --replay - <<< "$help_script" > out 2> err) || status=$?
  if [ "$status" -ne 0 ] || ! grep -q '"text":"Ohje – vektra.hlp"' "$1/out"; then
    echo "the help from $1: status $status"; cat "$1/err"; fail=1
  fi
}
mkdir clean
open_help clean "$vektra"

# A help file where the user stands would stand in for the program's own;
# a FIFO there would hang the program, /dev/zero would fill its memory.
mkdir fifo zero standin
mkfifo fifo/vektra.hlp
ln -s /dev/zero zero/vektra.hlp
printf '= Väärä\n\nTämä ei ole ohjelman ohje.\n' > standin/vektra.hlp
for place in fifo zero standin; do
  open_help "$place" "$vektra"
  if ! cmp -s clean/help.png "$place/help.png"; then echo "$place/vektra.hlp was shown"; fail=1; fi
done

# A program copied out alone, with a FIFO beside it, finds no help: another page.
mkdir alone
cp "$vektra" alone/vektra
mkfifo alone/vektra.hlp
open_help alone ./vektra
if cmp -s clean/help.png alone/help.png; then echo "a program with no help file showed the help"; fail=1; fi

# Scripts that cannot be read are refused at the start with status 2.
mkdir folder
for script in folder /proc/self/mem; do
  status=0
  timeout 20 "$vektra" --headless --replay "$script" > out 2> err || status=$?
  if [ "$status" -ne 2 ] || ! grep -qF "cannot read the script \"$script\"" err; then
    echo "--replay $script: status $status, stderr:"; cat err; fail=1
  fi
done

# A byte-order mark before the first command is no part of it; a line's
# control bytes are shown escaped.
printf '\xEF\xBB\xBFwindows\nquit\n' > bom.replay
status=0
"$vektra" --headless --replay bom.replay > out 2> err || status=$?
if [ "$status" -ne 0 ] || [ -s err ] || ! grep -q '"class":"LinAlkuClass"' out; then
  echo "a script with a byte-order mark: status $status, stderr:"; cat err; fail=1
fi
printf 'key \033[2J\n' > escape.replay
status=0
"$vektra" --headless --replay escape.replay > out 2> err || status=$?
if [ "$status" -ne 2 ] || grep -q $'\033' err || ! grep -qF 'unknown key "\x1B[2J"' err; then
  echo "a script line with ESC: status $status, stderr:"; cat -v err; fail=1
fi

# A shot that cannot be written whole leaves the file before it as it was
# and no partial file, and says so in one line. Files are limited to 8 KiB
# here; the signal of a write past it is ignored, so the write fails.
printf 'shot good.png\nquit\n' > good.replay
"$vektra" --headless --replay good.replay 2> err || { echo "a whole shot failed:"; cat err; fail=1; }
cp good.png before.png
status=0
(trap '' XFSZ; ulimit -f 8; "$vektra" --headless --replay good.replay > out 2> err) || status=$?
lines=$(wc -l < err)
if [ "$status" -ne 2 ] || [ "$lines" -ne 1 ] || ! grep -qF 'cannot write "good.png"' err; then
  echo "a shot past the file limit: status $status, $lines lines on stderr:"; cat err; fail=1
fi
if ! cmp -s good.png before.png || compgen -G 'good.png.*' > /dev/null; then
  echo "a failed shot changed good.png or left a partial file:"; ls -l; fail=1
fi
exit $fail
