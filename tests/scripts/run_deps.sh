#!/usr/bin/env bash
# The run command's dependency step on a machine with none of the packages:
# apt-get, dpkg-query, sudo and id are stand-ins on PATH that write down
# what they are asked. As root it installs the run list with apt-get, as
# another user through sudo, without sudo it installs nothing and names the
# packages; with everything there it asks for nothing. It never asks for a
# package of the tests, benchmarks, fuzzing, the browser or packaging. Last,
# the run command's build makes the program and its help file and no test,
# benchmark or tool program.
set -uo pipefail
source_dir=$1
deps=$source_dir/scripts/deps.sh
fail=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Only the stand-ins and grep: no real sudo, apt-get or npm can be found.
mkdir -p "$work/stubs" "$work/bin"
ln -s "$(command -v grep)" "$work/bin/grep"
cat >"$work/stubs/apt-get" <<'STUB'
#!/bin/sh
echo "apt-get $*" >>"$STUB_LOG"
STUB
cat >"$work/stubs/dpkg-query" <<'STUB'
#!/bin/sh
for last in "$@"; do :; done
echo "dpkg-query $last" >>"$STUB_LOG"
if [ "$STUB_INSTALLED" = yes ]; then printf 'install ok installed'; exit 0; fi
echo "dpkg-query: no packages found matching $last" >&2
exit 1
STUB
cat >"$work/stubs/sudo" <<'STUB'
#!/bin/sh
echo "sudo $1" >>"$STUB_LOG"
exec "$@"
STUB
cat >"$work/stubs/id" <<'STUB'
#!/bin/sh
echo "$STUB_UID"
STUB
chmod +x "$work/stubs/"*

run_list=$("$deps" --list run | tr '\n' ' ')
run_list=${run_list% }
tools="clang clang-format clang-tidy libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev xvfb xdotool x11-apps
dpkg-dev debootstrap libcairo2-dev emscripten nodejs npm chromium"

# case: name, uid, sudo there (yes/no), installed (yes/no), status, the
# apt-get lines expected ("-" for none), and whether sudo is used.
check() {
  local name=$1 uid=$2 with_sudo=$3 installed=$4 want_status=$5 want_apt=$6 want_sudo=$7
  local log=$work/$name.log out=$work/$name.out
  : >"$log"
  [ "$with_sudo" = yes ] || mv "$work/stubs/sudo" "$work/sudo.away"
  STUB_LOG=$log STUB_UID=$uid STUB_INSTALLED=$installed PATH="$work/stubs:$work/bin" "$BASH" "$deps" run >"$out" 2>&1
  local status=$?
  [ "$with_sudo" = yes ] || mv "$work/sudo.away" "$work/stubs/sudo"
  if [ "$status" -ne "$want_status" ]; then
    echo "$name: status $status, not $want_status:"; cat "$out"; fail=1
  fi
  local apt
  apt=$(grep '^apt-get ' "$log" | tr '\n' ';')
  if [ "$apt" != "$want_apt" ]; then
    echo "$name: apt-get was asked \"$apt\", not \"$want_apt\""; fail=1
  fi
  local used=no
  if grep -q "^sudo " "$log"; then used=yes; fi
  if [ "$used" != "$want_sudo" ]; then echo "$name: sudo used: $used, expected $want_sudo"; fail=1; fi
  # What dpkg-query was asked about is the run list, one by one.
  local asked
  asked=$(sed -n 's/^dpkg-query //p' "$log" | tr '\n' ' ')
  if [ "${asked% }" != "$run_list" ]; then echo "$name: dpkg-query was asked about \"$asked\""; fail=1; fi
  for t in $tools; do
    if grep -qw -- "$t" "$log"; then echo "$name: the tool package $t was asked for"; fail=1; fi
  done
  if [ "$want_status" -ne 0 ]; then
    grep -qF "apt-get install $run_list" "$out" || { echo "$name: the packages to install are not named:"; cat "$out"; fail=1; }
  fi
}

install="install -y -q $run_list"
check as-root 0 no no 0 "apt-get update -q;apt-get $install;" no
check through-sudo 1000 yes no 0 "apt-get update -q;apt-get $install;" yes
check without-sudo 1000 no no 1 "" no
check all-there 1000 yes yes 0 "" no

# The run command's build: configured as scripts/run.sh does, into a
# scratch folder, and what building everything there would link.
if ! (cd "$source_dir" && cmake --preset run -B "$work/build" >"$work/configure.log" 2>&1); then
  echo "the run preset does not configure:"; cat "$work/configure.log"; exit 1
fi
commands=$(ninja -C "$work/build" -t commands all)
linked=$(grep -v -e ' -c ' -e '/ar qc ' <<<"$commands" | grep -o ' -o [^ ]*' | sed 's/^ -o //' | sort -u | tr '\n' ' ')
# The program and its real-window module, which a headless run never loads.
if [ "$linked" != "app/vektra lib/vektra/vektra-sdl.so " ]; then
  echo "the run build links \"$linked\", not the program alone"; fail=1
fi
grep -q 'copy_if_different .*/app/resources/vektra.hlp .*/app/vektra.hlp' <<<"$commands" ||
  { echo "the run build does not put the help file beside the program"; fail=1; }
exit $fail
