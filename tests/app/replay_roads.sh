#!/usr/bin/env bash
# Plays roads.replay to the program and checks what it showed: the cube in
# both picture windows, its image twice as wide once 2 is in the first
# cell, the cells' texts, the help window, and a clean end.
set -euo pipefail
vektra=$1
imgcheck=$2
script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

status=0
"$vektra" --headless --replay "$script" > windows.json 2> errors.txt || status=$?
# "l" ends the program before the script's last line.
if [ "$status" -ne 0 ] || [ -e never.png ] || ! grep -q 'ended before the script' errors.txt; then
  echo "the program did not end at \"l\" (status $status):"
  cat errors.txt
  exit 1
fi

# The cube's bottom edge runs from (203, 340) to (233, 340) in the source
# picture and, mapped by the identity, at the same place in the image.
"$imgcheck" mapped.png \
  218 340 00ff00  203 325 00ff00  218 310 00ff00 \
  518 340 00ff00  503 325 00ff00 \
  169 385 ffffff  469 385 ffffff  250 250 000000

# Doubled along x: the image's cube now runs from 537 to 597.
"$imgcheck" doubled.png \
  218 340 00ff00 \
  567 340 00ff00  537 325 00ff00  597 325 00ff00 \
  518 340 000000

grep -q '"class":"cVecClass","text":"Vizorurarudidu"' windows.json
grep -q '"id":65535,"class":"STATIC","text":"Kierrot voi tehdä vasta korkeammissa \\u000a ulottuvuuksissa!!!"' windows.json
grep -q '"id":401,"class":"EDIT","text":"2"' windows.json
grep -q '"id":406,"class":"EDIT","text":"1"' windows.json
grep -q '"class":"LinAlkuClass","text":" Alkukuva"' windows.json
grep -q '"class":"LinKuvaClass","text":"xKuva"' windows.json
grep -q '"text":"Ohje – vektra.hlp"' windows.json
