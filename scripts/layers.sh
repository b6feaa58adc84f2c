#!/usr/bin/env bash
# Checks that the includes run the way docs/architecture.md draws the
# layers: each folder of the program includes only the folders under it and
# the host's public headers (host/*.h), the host's lower layers never
# include its upper ones, and nothing outside host/ reaches into
# host/detail/. Prints every include against the directions and fails on
# any.
set -euo pipefail
cd "$(dirname "$0")/.."

# folder: the folders its files may include (besides its own and the
# host's public headers).
declare -A allowed=(
  [core]=""
  [mdialog]=""
  [view]="core mdialog"
  [figures]="core mdialog view"
  [windows]="core mdialog view figures"
  [app]="core mdialog view figures windows"
)

# The folder of the program an include names: app/resources/x.h is app's.
program_folder() {
  local path=$1
  local top=${path%%/*}
  case $top in
    core | mdialog | view | figures | windows | app) echo "$top" ;;
    *) echo "" ;;
  esac
}

status=0
complain() {
  echo "$1: includes $2 ($3)" >&2
  status=1
}

while IFS= read -r line; do
  file=${line%%:*}
  include=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${line#*:}")
  from=${file%%/*}
  case $include in
    host/detail/*)
      # The host's own white-box tests and the test pixels' helpers read
      # the host's insides; everything else goes through its public face.
      case $file in
        host/* | tests/host/* | tests/support/*) ;;
        *) complain "$file" "$include" "host/detail/ is for host/ alone" ;;
      esac
      ;;
    host/dialog/* | host/menu/*)
      # The one call upwards left: the window system starts the dialog
      # layer (docs/architecture.md, "Known knots").
      [ "$file:$include" = "host/window/state.cpp:host/dialog/system_start.h" ] && continue
      case $file in
        host/window/* | host/gdi/* | host/detail/* | host/atlas/* | host/present/* | host/web/*)
          complain "$file" "$include" "the window system and graphics are under the dialogs and menus"
          ;;
      esac
      ;;&
    host/window/* | host/present/*)
      case $file in
        host/gdi/* | host/detail/* | host/atlas/* | host/menu/*)
          complain "$file" "$include" "graphics are under the window system"
          ;;
      esac
      ;;&
    host/*/*)
      if [ -n "${allowed[$from]+set}" ]; then
        complain "$file" "$include" "the program includes only the host's public headers"
      fi
      if [[ $file =~ ^host/[^/]+\.h$ ]]; then
        complain "$file" "$include" "a public header of the host needs only public headers"
      fi
      ;;
  esac
  [ -n "${allowed[$from]+set}" ] || continue
  to=$(program_folder "$include")
  [ -n "$to" ] || continue
  [ "$to" = "$from" ] && continue
  ok=0
  for folder in ${allowed[$from]}; do
    [ "$folder" = "$to" ] && ok=1
  done
  [ $ok = 1 ] || complain "$file" "$include" "$from is not above $to"
done < <(git grep --untracked -n -E '^#include "' -- '*.cpp' '*.h' | sed -E 's/^([^:]+):[0-9]+:/\1:/')

if [ $status = 0 ]; then
  echo "Layers checked: every include runs downwards."
else
  echo "Includes against the layers of docs/architecture.md." >&2
fi
exit $status
