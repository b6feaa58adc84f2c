#!/usr/bin/env bash
# Plays dialogdemo.replay to the dialog demo and checks what it shows: the
# typed name, the ticked check box and the chosen radio button, the default
# button's heavier frame, the open menu, and the message box over the
# disabled dialog.
set -euo pipefail
demo=$1
imgcheck=$2
script=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

"$demo" --headless --screen 400x300 --replay "$script" > out.json

# The edit field took the typed name; the open popup lists its item where it is shown.
grep -q '"class":"EDIT","text":"Anna"' out.json
grep -q '"popup":0,"item":0,"id":201,"text":"&Lopeta","checked":false,"enabled":true,"rect":\[' out.json
# While the message box is up its dialog is disabled and the box is active.
grep -q '"text":"Asetukset".*"enabled":false' out.json
grep -q '"owner":[1-9][0-9]*,"id":0,"class":"#32770","text":"Asetukset".*"active":true' out.json

# The dialog: active caption, tick in the check box, dot in "Sininen" only,
# the OK button's second black ring, a plain raised "Peruuta".
"$imgcheck" dialogdemo.png \
  150 40 000080 \
  98 128 000000  96 123 ffffff \
  63 221 000000  63 197 ffffff  63 172 ffffff \
  248 100 000000  249 100 ffffff  248 130 ffffff \
  220 99 ffffff  10 10 008080

# The menu: "Tiedosto" lit on the bar, the popup's white item under it in a black frame.
"$imgcheck" dialogdemo_menu.png \
  36 59 000080  220 66 ffffff \
  90 85 ffffff  34 85 000000
