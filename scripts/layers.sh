#!/usr/bin/env bash
# Checks that the includes run the way docs/architecture.md draws the
# layers: each folder of the program includes only the folders under it and
# the host's public headers (host/*.h), the host's lower layers never
# include its upper ones, nothing outside host/ reaches into host/detail/,
# and only the host's own tests include more than its public headers.
# Prints every include against the directions and fails on any.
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

# The host's layers bottom up (docs/architecture.md): graphics; the
# presenters; the window system and its messages; the controls and dialogs
# (one layer in two folders); the menus at work; the help viewer; and the
# host's start, which puts them together. The menu store in host/menu
# includes nothing above the graphics, as the library it is built into
# needs.
host_level() {
  case $1 in
    detail/* | gdi/* | atlas/*) echo 0 ;;
    menu/menu.cpp | menu/menu_items.cpp | menu/menu_store.h | menu/menu_template.cpp) echo 0 ;;
    present/* | web/*) echo 1 ;;
    window/*) echo 2 ;;
    controls/* | dialog/*) echo 3 ;;
    menu/*) echo 4 ;;
    help/*) echo 5 ;;
    start/*) echo 6 ;;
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
    host/*/*)
      # Inside the host each folder includes only the folders of its own
      # layer and the layers under it.
      if [[ $file == host/*/* ]]; then
        from_level=$(host_level "${file#host/}")
        to_level=$(host_level "${include#host/}")
        if [ -n "$from_level" ] && [ -n "$to_level" ] && [ "$to_level" -gt "$from_level" ]; then
          from_folder=${file#host/}
          to_folder=${include#host/}
          complain "$file" "$include" "host/${from_folder%%/*} is under host/${to_folder%%/*}"
        fi
      fi
      ;;&
    host/*/*)
      if [ -n "${allowed[$from]+set}" ]; then
        complain "$file" "$include" "the program includes only the host's public headers"
      fi
      # Tools, fuzzers, benchmarks and the program's tests see the host as
      # the program does (host/testing.h holds what they need besides);
      # only the host's own tests and the test pixels' helpers read its
      # insides.
      case $file in
        tools/* | fuzz/* | bench/* | tests/*)
          case $file in
            tests/host/* | tests/support/*) ;;
            *) complain "$file" "$include" "only the host's own tests include more than its public headers" ;;
          esac
          ;;
      esac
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
